// Areas that are being loaded or generated on request, a few blocks each step.
#pragma once

#include <deque>

#include "engine/api/server.h"
#include "engine/headless/map/active_area.h"

namespace loam::headless {

class EmergeQueue {
 public:
  EmergeQueue(BlockStore& blocks, ActiveArea& active_area, Blame& blame)
      : blocks_(blocks), active_area_(active_area), blame_(blame) {}

  /// Only the part within the map counts. An area wholly outside is reported as one block that failed.
  void add(BlockArea area, EmergeCallback callback);
  void step();

 private:
  struct Request {
    BlockArea area;
    EmergeCallback callback;
    std::string_view origin;
    std::int64_t done = 0;
  };

  EmergeAction emerge(BlockPos pos);

  BlockStore& blocks_;
  ActiveArea& active_area_;
  Blame& blame_;
  std::deque<Request> requests_;
};

}  // namespace loam::headless

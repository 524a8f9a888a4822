// Tells code that the rules can call back into whether it is running already.
#pragma once

namespace loam::headless {

class Nesting {
 public:
  bool is_inside() const { return depth_ > 0; }

  /// Calls `work` one level deeper. An exception leaves that level too.
  template <class Work>
  decltype(auto) enter(const Work& work) {
    struct Level {
      int& depth;
      ~Level() { --depth; }
    } level{++depth_};
    return work();
  }

 private:
  int depth_ = 0;
};

}  // namespace loam::headless

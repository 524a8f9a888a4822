// The game: all of its modules.
#pragma once

namespace loam {

class Core;

/// Loads them in their order. Throws LoadError.
void load_game(Core& core);

}  // namespace loam

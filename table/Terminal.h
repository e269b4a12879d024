#pragma once

namespace zorvanta {

/// True when standard error is a terminal, where a progress bar can be drawn.
bool StandardErrorIsTerminal();

}  // namespace zorvanta

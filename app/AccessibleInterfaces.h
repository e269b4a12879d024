#pragma once

namespace zorvanta {

/// Tells Qt how screen readers see the program's own controls: the command icons as push
/// buttons whose press runs their command, and its windows as windows ("frame" to AT-SPI).
/// Safe to call any number of times; the windows and icons call it when they are made.
void InstallAccessibleInterfaces();

}  // namespace zorvanta

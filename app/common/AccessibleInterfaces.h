#pragma once

namespace zorvanta {

/// Tells Qt how screen readers see the program's windows: as windows ("frame" to AT-SPI),
/// not as the mere client areas Qt makes of plain widgets. (The command icons are buttons
/// already, with Qt's own press action.) Safe to call any number of times; the windows call it
/// when they are made.
void InstallAccessibleInterfaces();

}  // namespace zorvanta

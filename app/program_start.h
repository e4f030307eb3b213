// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace ui {
class MainWindow;
struct ProgramOptions;
} // namespace ui

// The program's start-up, shared by main() and the start-up benchmark, so
// that the benchmark measures what the program does.
namespace app {

// Before the first window: the program's name and version, the platform's
// look, Qt's own texts in Persian, the desktop entry and the icon.
void setUpApplication(QApplication& application);

// A run without a window: an export, --help or --version. Call with the
// application made; returns the program's exit status.
int runWithoutWindow();

// Shows the main window, offers the rows a session left unsaved when it
// ended, and opens the sections table the command line names.
void openMainWindow(ui::MainWindow& window, const ui::ProgramOptions& options);

} // namespace app

#pragma once

#include <QWidget>
#include <memory>
#include <vector>

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// Creates the analysis windows and the statistics window, hidden, and appends them to
// `windows`; those that stay on top of the main window are given it.
void createAnalysisWindows(velmora::Session& session, velmora::Prompter& prompter,
                           QWidget* mainWindow, std::vector<std::unique_ptr<QWidget>>& windows);

#pragma once

#include <QWidget>
#include <memory>
#include <vector>

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// Creates the diabetes windows (time chart, glucose and insulin logs, carbohydrate factors and
// counting, day colours), hidden and staying on top of the main window, and appends them to
// `windows`.
void createDiabetesWindows(velmora::Session& session, velmora::Prompter& prompter,
                           QWidget* mainWindow, std::vector<std::unique_ptr<QWidget>>& windows);

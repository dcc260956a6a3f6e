#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// Caption of `ButtonEnklare` in the simple view: a click switches to the full view.
inline QString fullViewButtonCaption()
{
    return QStringLiteral("Visa fler funktioner.");
}

// Caption of `ButtonEnklare` in the full view: a click switches to the simple view.
inline QString simpleViewButtonCaption()
{
    return QStringLiteral("Visa enklare version.");
}

// What a click on `ButtonEnklare` does to the main window.
struct ViewSwitch
{
    // Whether the window is in the full view afterwards.
    bool fullView = true;
    // The button's new caption.
    QString caption;
    // Object names of the controls shown and hidden by the click; every other control keeps
    // its visibility.
    QStringList shown;
    QStringList hidden;
};

// The switch a click on `ButtonEnklare` makes from its current caption: exactly "Visa fler
// funktioner." goes to the full view, any other caption to the simple view. The two lists are
// not mirror images: the full view leaves the quick-search box, the manufacturer box, the food
// groups button and the insulin button as they are, and only the simple view shows the group
// box.
ViewSwitch switchView(const QString& currentCaption);

// Where `MemoHelp` stands in the main window.
constexpr int kMemoHelpLeft = 584;
constexpr int kMemoHelpTop = 352;

// The ten lines of `MemoHelp`, the instructions of the simple view.
QStringList memoHelpLines();

// The text of `MemoHogerklick`, shown after the first food put into a meal.
QString rightClickHintText();

// How long `MemoHogerklick` stays, in milliseconds (`TimerHogerKlick`).
constexpr int kRightClickHintMs = 3000;
// Delay of the search as you type (`Timer1`).
constexpr int kSearchDelayMs = 500;
// Delay before the commercial register is read (`TimerDabasInlasning`).
constexpr int kCommercialReadDelayMs = 1000;

// The lines of `MemoStapel`, shown when the current meal has no share of the daily need.
QStringList memoStapelLines();

// A main-window control's hint and whether it shows it.
struct ControlHint
{
    QString component;
    QString text;
    // Shown from the start (the window itself shows none; a few controls show their own).
    bool shownAtStart = false;
    // Turned on and off together by the hidden check box `CheckBoxHelp`.
    bool followsHelpBox = false;
};

// Every main-window control that carries a hint.
const QList<ControlHint>& mainWindowHints();

} // namespace velmora

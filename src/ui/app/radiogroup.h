#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

// A titled group of radio buttons made from a list of item texts, one of which is chosen: the
// program's radio groups, whose items a language switch replaces as a whole.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Replaces the items, keeping the chosen index where it still exists.
    void setItems(const QStringList& items);
    // The item texts.
    QStringList items() const;
    // The index of the chosen item, -1 when none is.
    int itemIndex() const;
    // Chooses an item without reporting it as clicked (-1 chooses none).
    void setItemIndex(int index);
    // The radio button of an item, or nullptr.
    QRadioButton* button(int index) const;
    // Puts a widget on the line of an item, right of its button: an input that belongs to it.
    void setItemWidget(int index, QWidget* widget);

Q_SIGNALS:
    // The user chose another item.
    void itemClicked(int index);

private:
    QButtonGroup* mGroup;
    QVBoxLayout* mLayout;
    bool mSetting = false;
};

/*
 * Keeps one radio button per item, both in a QButtonGroup whose ids are the item indexes and in a
 * vertical layout in the same order. setItems relabels, adds or deletes buttons so that the ids
 * stay 0 to n-1. setItemIndex and setItems raise mSetting around their own checks, so only checks
 * made by the user reach itemClicked.
 */
#include "app/radiogroup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent), mGroup(new QButtonGroup(this)), mLayout(new QVBoxLayout(this))
{
    // idToggled fires both for the button that gets the check and for the one that loses it. Only
    // the checked side of a user's click is reported, and nothing is reported while mSetting is
    // raised.
    connect(mGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !mSetting)
            Q_EMIT itemClicked(id);
    });
}

void RadioGroup::setItems(const QStringList& items)
{
    // The chosen index is read before any button changes, so it can be compared with the new item
    // count at the end.
    const int chosen = itemIndex();
    mSetting = true;
    const QList<QAbstractButton*> buttons = mGroup->buttons();
    for (int i = 0; i < items.size(); ++i) {
        // A button that already holds id i is only relabelled; it keeps its check and its place in
        // the layout.
        if (QAbstractButton* b = mGroup->button(i)) {
            b->setText(items.at(i));
            continue;
        }
        auto* b = new QRadioButton(items.at(i), this);
        b->setObjectName(objectName() + QStringLiteral("Item%1").arg(i));
        mGroup->addButton(b, i);
        mLayout->addWidget(b);
    }
    // Example: three items are replaced by two. Button 2 is removed and deleted here, and if it
    // was the chosen one the index falls back to -1 below.
    for (int i = int(items.size()); i < buttons.size(); ++i) {
        QAbstractButton* b = mGroup->button(i);
        mGroup->removeButton(b);
        delete b;
    }
    mSetting = false;
    if (chosen >= items.size())
        setItemIndex(-1);
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    // Reads the ids upward from 0 and stops at the first id that has no button.
    for (int i = 0; QAbstractButton* b = mGroup->button(i); ++i)
        texts << b->text();
    return texts;
}

int RadioGroup::itemIndex() const
{
    return mGroup->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    mSetting = true;
    if (QAbstractButton* b = mGroup->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = mGroup->checkedButton()) {
        // An exclusive group never unchecks its last button by itself.
        mGroup->setExclusive(false);
        checked->setChecked(false);
        mGroup->setExclusive(true);
    }
    mSetting = false;
}

QRadioButton* RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(mGroup->button(index));
}

void RadioGroup::setItemWidget(int index, QWidget* widget)
{
    QAbstractButton* b = mGroup->button(index);
    if (!b)
        return;
    const int at = mLayout->indexOf(b);
    mLayout->removeWidget(b);
    auto* line = new QHBoxLayout;
    line->addWidget(b);
    line->addWidget(widget);
    line->addStretch(1);
    mLayout->insertLayout(at, line);
}

#pragma once

#include "nutrients/tablelayout.h"

#include <QStyledItemDelegate>

// Edits the fields of a table grid as typed text: text fields up to their capacity, number fields
// with digits and one decimal point or comma, a blank number field stored as empty.
class TableFieldDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // A delegate for a grid whose columns are the fields of `layout`, in order.
    TableFieldDelegate(const velmora::TableLayout& layout, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const velmora::FieldDef* fieldOf(const QModelIndex& index) const;

    velmora::TableLayout mLayout;
};

/*
 * Gives each cell a frameless QLineEdit whose limits come from the FieldDef of the cell's column
 * (column i uses fields[i]). A column beyond the layout gets an unlimited editor and the base
 * class's storing. Text goes into the editor through displayText in the C locale and back through
 * fieldValueFromText, so numbers are edited with a point whatever the desktop's locale.
 */
#include "app/tablefielddelegate.h"

#include "nutrients/table.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

TableFieldDelegate::TableFieldDelegate(const velmora::TableLayout& layout, QObject* parent)
    : QStyledItemDelegate(parent), mLayout(layout)
{
}

const velmora::FieldDef* TableFieldDelegate::fieldOf(const QModelIndex& index) const
{
    const int column = index.column();
    // A column outside the layout has no field, and callers fall back to plain behaviour.
    if (column < 0 || column >= int(mLayout.fields.size()))
        return nullptr;
    return &mLayout.fields[size_t(column)];
}

QWidget* TableFieldDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    const velmora::FieldDef* field = fieldOf(index);
    if (!field)
        return editor;
    switch (field->type) {
    case velmora::FieldType::Text:
        // A size of 0 or less leaves QLineEdit's own maximum length.
        if (field->size > 0)
            editor->setMaxLength(field->size);
        break;
    case velmora::FieldType::Memo:
        break;
    case velmora::FieldType::Integer:
        // Up to nine digits with an optional sign and surrounding blanks. The digits may be none,
        // so an empty field or a lone sign passes the validator and is settled in setModelData.
        editor->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\s*[-+]?\\d{0,9}\\s*")), editor));
        break;
    case velmora::FieldType::Real:
        // Up to twelve whole digits, then optionally a point or comma and up to nine decimals:
        // "-12,5" and "3." both pass.
        editor->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\s*[-+]?\\d{0,12}([.,]\\d{0,9})?\\s*")), editor));
        break;
    }
    return editor;
}

void TableFieldDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return QStyledItemDelegate::setEditorData(editor, index);
    // Selecting the whole value lets the first key replace it.
    line->setText(displayText(index.data(Qt::EditRole), QLocale::c()));
    line->selectAll();
}

void TableFieldDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    const velmora::FieldDef* field = fieldOf(index);
    if (!line || !field)
        return QStyledItemDelegate::setModelData(editor, model, index);
    const std::optional<QVariant> value = velmora::fieldValueFromText(field->type, line->text());
    // A lone sign or point cannot be stored; the field keeps what it held.
    if (value)
        model->setData(index, *value, Qt::EditRole);
}

// FloatingPointShortest gives the fewest digits that read back as the same double, so 0.1 shows as
// "0.1", and 1234.5 shows without a group separator.
QString TableFieldDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Numbers as they are stored, with a point and no grouping, like everywhere else in the
    // program's tables.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return QStyledItemDelegate::displayText(value, locale);
}

void TableFieldDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Numbers line up on their last digit.
    const velmora::FieldDef* field = fieldOf(index);
    if (field &&
        (field->type == velmora::FieldType::Real || field->type == velmora::FieldType::Integer))
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

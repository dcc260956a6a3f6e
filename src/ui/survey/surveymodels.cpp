/*
 * Two table models show survey data to views by shifting one-based cells to zero-based model
 * indexes: model row r and column c read cell (r+1, c+1). The registration's row 0 holds the
 * column titles. The registration model is editable and marks the registration modified only on
 * real changes. The compilation model is read-only over a compilation's lines and titles. Neither
 * copies data, so an owner that replaces the underlying data must call reload(), and rowChanged()
 * after changing a registration row outside the model.
 */
#include "survey/surveymodels.h"

#include "survey/surveycompilation.h"
#include "survey/surveyregistration.h"

using namespace velmora;

SurveyRegistrationModel::SurveyRegistrationModel(SurveyRegistration& registration, QObject* parent)
    : QAbstractTableModel(parent), mRegistration(registration)
{
}

int SurveyRegistrationModel::rowCount(const QModelIndex& parent) const
{
    // The row count is fixed: registration rows 1 to kSurveyLastRow, whatever they hold.
    return parent.isValid() ? 0 : kSurveyLastRow;
}

int SurveyRegistrationModel::columnCount(const QModelIndex& parent) const
{
    // Cell column 0 has no model column, so there is one column fewer than kSurveyColumnCount.
    return parent.isValid() ? 0 : kSurveyColumnCount - 1;
}

QVariant SurveyRegistrationModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // For example, model index (0, 2) reads registration cell (1, 3).
    return mRegistration.cell(index.row() + 1, index.column() + 1);
}

bool SurveyRegistrationModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    const QString text = value.toString();
    // Unchanged text returns true without marking the registration modified or signalling, so
    // opening and leaving an editor changes nothing.
    if (text == mRegistration.cell(row, column))
        return true;
    mRegistration.setCell(row, column, text);
    mRegistration.setModified(true);
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant SurveyRegistrationModel::headerData(int section, Qt::Orientation orientation,
                                             int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    // Column titles come from registration row 0.
    return mRegistration.cell(0, section + 1);
}

Qt::ItemFlags SurveyRegistrationModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

void SurveyRegistrationModel::reload()
{
    beginResetModel();
    // A reset with nothing in between: the data lives in the registration, so the reset only makes
    // views ask again.
    endResetModel();
}

void SurveyRegistrationModel::rowChanged(int row)
{
    // `row` is a registration row, so row 3 refreshes model row 2 across every column.
    Q_EMIT dataChanged(index(row - 1, 0), index(row - 1, columnCount() - 1),
                       {Qt::DisplayRole, Qt::EditRole});
}

SurveyCompilationModel::SurveyCompilationModel(const SurveyCompilation& compilation,
                                               QObject* parent)
    : QAbstractTableModel(parent), mCompilation(compilation)
{
}

int SurveyCompilationModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(mCompilation.lines.size());
}

int SurveyCompilationModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kCompilationColumnCount - 1;
}

QVariant SurveyCompilationModel::data(const QModelIndex& index, int role) const
{
    // Rows beyond the compilation's lines answer with nothing for every role.
    if (!index.isValid() || index.row() >= int(mCompilation.lines.size()))
        return {};
    const int column = index.column() + 1;
    // Value columns, from kCompilationFirstValueColumn on, are right-aligned. Alignment is
    // answered before the display-role check.
    if (role == Qt::TextAlignmentRole && column >= kCompilationFirstValueColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return mCompilation.lines[size_t(index.row())].cell(column);
}

QVariant SurveyCompilationModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return mCompilation.titles.value(section + 1);
}

void SurveyCompilationModel::reload()
{
    beginResetModel();
    endResetModel();
}

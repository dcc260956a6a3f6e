#pragma once

#include <QAbstractTableModel>

namespace velmora {
class SurveyRegistration;
struct SurveyCompilation;
} // namespace velmora

// The registration grid's cells for a table view: view row i is registration row i + 1 and view
// column j registration column j + 1; the headers are the title row and the row numbers. Every
// cell can be typed in; typed text goes through the registration, which keeps it file-safe, and
// marks it changed.
class SurveyRegistrationModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit SurveyRegistrationModel(velmora::SurveyRegistration& registration,
                                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The view index of a registration cell (row 1.., column 1..).
    QModelIndex cellIndex(int row, int column) const { return index(row - 1, column - 1); }
    // Tells the views that the whole registration may have changed.
    void reload();
    // Tells the views that one registration row changed.
    void rowChanged(int row);

private:
    velmora::SurveyRegistration& mRegistration;
};

// The compilation's lines for a table view: columns 1..74 of the compilation grid, the line
// numbers as row headers.
class SurveyCompilationModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit SurveyCompilationModel(const velmora::SurveyCompilation& compilation,
                                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Tells the views that the compilation was rebuilt.
    void reload();

private:
    const velmora::SurveyCompilation& mCompilation;
};

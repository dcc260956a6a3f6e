#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QTableView>

class QSqlTableModel;

// A recipe register shown as a grid of its headings and two groups, sorted by the column whose
// title was clicked (heading, first group, second group) in the program's alphabetical order.
// Edits, when allowed, are stored when the cursor leaves the row.
class RecipeTableView : public QTableView
{
    Q_OBJECT
public:
    // A grid on the register `table` ("recept" or "recept2") in `directory`; `editable` lets the
    // user change the three columns.
    RecipeTableView(const QString& directory, const QString& table, bool editable,
                    QWidget* parent = nullptr);
    ~RecipeTableView() override;

    // Reads the register anew, keeping the sort order.
    void reload();
    // Sorts by a shown column (0 heading, 1 first group, 2 second group).
    void sortByShownColumn(int column);
    // The name of the index the grid is sorted by: "Rubrikindex", "Grupp1index", "Grupp2index".
    QString indexName() const;
    // The heading of the selected record, empty when none is selected.
    QString selectedHeading() const;
    // A field of the selected record as text.
    QString selectedField(const QString& fieldName) const;
    // Selects the record with this heading, when there is one.
    void selectHeading(const QString& heading);
    // The register's model (nullptr when the file could not be opened).
    QSqlTableModel* tableModel() const { return mModel; }

Q_SIGNALS:
    // A record was double-clicked.
    void recordDoubleClicked();
    // Another record became current.
    void recordSelected();

private:
    int sourceColumn(const QString& fieldName) const;

    QString mConnectionName;
    QSqlTableModel* mModel = nullptr;
    QSortFilterProxyModel* mSorted = nullptr;
    int mSortColumn = 0;
};

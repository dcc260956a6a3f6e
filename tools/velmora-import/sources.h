#pragma once

#include "nutrients/tablesources.h"

namespace velmora::import {

// The names under which each outside source is recorded beside the rows it gave.
inline QString agencySourceName()
{
    return QStringLiteral("Livsmedelsverkets livsmedelsdatabas");
}
inline QString norwegianSourceName()
{
    return QStringLiteral("Matvaretabellen");
}
inline QString openFoodFactsSourceName()
{
    return QStringLiteral("Open Food Facts");
}

// The record of each source for the sources window, with the licence it is published under.
inline TableSource agencySource(const QString& edition)
{
    return {QStringLiteral("lunova100"), agencySourceName(), edition,
            QStringLiteral("Livsmedelsverket, CC BY 4.0")};
}
inline TableSource norwegianSource(const QString& edition)
{
    return {QStringLiteral("lunova100"), norwegianSourceName(), edition,
            QStringLiteral("Matvaretabellen %1, Mattilsynet").arg(edition.left(4))};
}
inline TableSource openFoodFactsSource(const QString& edition)
{
    return {QStringLiteral("dabas"), openFoodFactsSourceName(), edition,
            QStringLiteral("Open Food Facts, Open Database License (ODbL)")};
}

} // namespace velmora::import

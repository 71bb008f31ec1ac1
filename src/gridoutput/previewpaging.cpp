/*
 * Tracks which page of a printout leads the preview and how far a step moves it.
 */
#include "previewpaging.h"

#include <algorithm>

namespace tarvin {

// At least one page is shown; with 0 a step forward would not move.
PreviewPaging::PreviewPaging(int pageCount, int pagesShown)
    : m_count(pageCount), m_shown(std::max(pagesShown, 1))
{
}

bool PreviewPaging::canGoBack() const
{
    return m_current > 1;
}

bool PreviewPaging::canGoForward() const
{
    // With pages 3 and 4 of 4 shown, 3 + 2 - 1 is not below 4.
    return m_current + m_shown - 1 < m_count;
}

void PreviewPaging::back()
{
    if (canGoBack())
        m_current = std::max(m_current - m_shown, 1);
}

void PreviewPaging::forward()
{
    if (canGoForward())
        m_current += m_shown;
}

void PreviewPaging::setPagesShown(int pagesShown)
{
    m_shown = std::max(pagesShown, 1);
}

void PreviewPaging::setPageCount(int pageCount)
{
    m_count = pageCount;
    // An empty printout still leaves the current page at 1.
    m_current = std::clamp(m_current, 1, std::max(m_count, 1));
}

QString PreviewPaging::indicator(const QString &label) const
{
    return label + QLatin1Char(' ') + QString::number(m_current) + QStringLiteral(" of ")
           + QString::number(m_count);
}

} // namespace tarvin

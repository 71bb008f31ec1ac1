#pragma once

#include <QString>

namespace tarvin {

// Paging through a printout in the preview, which shows pagesShown pages from the
// current page on. Previous is possible from page 2 on; next while the last page
// is not among the pages shown. A step moves by the pages shown and never before
// page 1.
class PreviewPaging
{
public:
    PreviewPaging(int pageCount, int pagesShown);

    int currentPage() const { return m_current; }

    bool canGoBack() const;
    bool canGoForward() const;
    void back();
    void forward();

    void setPagesShown(int pagesShown);
    // A shorter printout moves the current page back to its last page.
    void setPageCount(int pageCount);

    // label (the "current page" text), a blank, the current page, " of ", the count.
    QString indicator(const QString &label) const;

private:
    int m_count;
    int m_shown;
    int m_current = 1;
};

} // namespace tarvin

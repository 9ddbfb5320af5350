// The result lists' copy menu.
#include "ui/mainwindow/mainwindow.h"
#include "ui/pages/categorypage.h"
#include "ui/pages/resultmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTreeView>

namespace kovr {

void TfrmKovr::ListRightClick(int k, const QPoint &global)
{
    const CategoryPage *page = Page(k);
    if (page->SelectedRow() < 0)
        return;
    const ResultModel::Row &row = page->Model()->At(page->SelectedRow());
    tStringForCopy.Name = row.Caption;
    tStringForCopy.Value = row.Result;
    pmListView->popup(global);
}

void TfrmKovr::CopyClick(CopyTarget which)
{
    QGuiApplication::clipboard()->setText(which == CopyTarget::Name ? tStringForCopy.Name : tStringForCopy.Value);
}

void TfrmKovr::CopySelectedValue(int k)
{
    const CategoryPage *page = Page(k);
    if (page->SelectedRow() >= 0)
        QGuiApplication::clipboard()->setText(page->Model()->At(page->SelectedRow()).Result);
}

} // namespace kovr

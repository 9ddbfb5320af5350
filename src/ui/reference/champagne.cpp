#include "ui/reference/champagne.h"
#include "kit/veskcontrols.h"
#include "kit/veskcursor.h"
#include "ui/reference/documents.h"
#include "ui/reference/pictures.h"
#include "ui/reference/refwindow.h"
#include "ui/reference/richtextview.h"
#include "ui/reference/textviewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QSizeGrip>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kovr {

TfrmChampagne::TfrmChampagne(const QWidget *owner, QWidget *parent) : TVeskWindow(parent, true, true)
{
    setObjectName(QStringLiteral("frmChampagne"));
    setModal(true);
    SetCaptionLook(this, 19, Qt::yellow, Qt::cyan);
    auto *column = new QVBoxLayout(Client());
    column->setContentsMargins(6, 6, 7, 0);
    column->setSpacing(0);
    auto *button = new TVeskBitBtn(Client());
    button->setObjectName(QStringLiteral("btnChampagne"));
    button->setText(QStringLiteral("Нажмите здесь, чтобы увидеть фотографию бутылок"));
    button->setFlat(true);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    font.setItalic(true);
    button->setFont(font);
    button->SetFontColor(QColor(128, 0, 0));
    button->setFixedHeight(16);
    SetCursorSlot(button, CursorSlot::Hand3D);
    btnChampagne = button;
    connect(button, &QPushButton::clicked, this, [this] { ShowFigure(this, 3); });
    column->addWidget(button);
    richEdit = MakeDocumentView(Client(), QStringLiteral("Бутылки для шампанского"), false);
    pmEditing = AttachEditingPopup(richEdit);
    column->addWidget(richEdit, 1);
    column->addLayout(SizeGripRow(Client(), -7));
    for (QWidget *w : std::initializer_list<QWidget *>{this, Client(), richEdit})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    resize(383, 303);
    ApplyBorderCorrection();
    PlaceOverOwner(this, owner);
    tempFileName = WriteTemporaryDocument(ReferenceDocument(RefDoc::Champagne), QStringLiteral(".rtf"));
}

TfrmChampagne::~TfrmChampagne()
{
    RemoveFile();
}

void TfrmChampagne::showEvent(QShowEvent *e)
{
    const QString title = QStringLiteral("Бутылки для шампанского");
    setWindowTitle(title);
    Caption()->SetText(title);
    if (!loaded) {
        loaded = true;
        ShowRichDocument(richEdit, tempFileName, ReferenceDocument(RefDoc::Champagne));
    }
    TVeskWindow::showEvent(e);
}

void TfrmChampagne::done(int r)
{
    RemoveFile();
    TVeskWindow::done(r);
}

void TfrmChampagne::RemoveFile()
{
    if (!tempFileName.isEmpty())
        QFile::remove(tempFileName);
    tempFileName.clear();
}

void ShowChampagne(QWidget *owner)
{
    TfrmChampagne window(owner, owner);
    window.exec();
}

} // namespace kovr

// What a screen reader finds in every window: each object that takes the
// focus or can be acted on has a name, each one that can be acted on has an
// action, a caption the eye sees is part of the name, the result lists and
// their rows are read in full, and the help popups can be reached.
#include "core/catalogue/catalogue.h"
#include "core/settings/settings.h"
#include "kit/accessibility.h"
#include "kit/combodraw.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/splash.h"
#include "kit/veskabout.h"
#include "kit/veskaboutqr.h"
#include "mainwindowfixture.h"
#include "pagecontrols.h"
#include "ui/calculators/anglewindow.h"
#include "ui/calculators/divmodcalc.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/toolwindows.h"
#include "ui/options/options.h"
#include "ui/reference/champagne.h"
#include "ui/reference/information.h"
#include "ui/reference/notation.h"
#include "ui/reference/numbersystems.h"
#include "ui/reference/pictures.h"
#include "ui/reference/shortcuts.h"
#include "ui/reference/textviewer.h"
#include "ui/search/searchdialog.h"
#include "ui/search/searchresults.h"
#include "ui/search/virtualkeyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <memory>

using namespace kovr;

namespace {

// Roles of objects that a user acts on, beyond taking the focus.
bool ActedOn(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// A text as the eye reads it: the category selector draws its captions
// without their marks, and a sub-list's ditto marks stand for the unit the
// list is named after.
QString Seen(QString shown)
{
    static const QRegularExpression mark(QStringLiteral("[*]|\\^(?=\\D)")); // "^2" is a power, not a mark
    return shown.remove(QStringLiteral("«…»")).remove(mark).simplified();
}

QString Describe(QAccessibleInterface *node)
{
    const QObject *o = node->object();
    return u"%1 '%2' (%3)"_qs.arg(int(node->role())).arg(node->text(QAccessible::Name), o ? o->objectName() : u""_qs);
}

// Walks the tree under node and lists every fault: a nameless object that
// takes the focus or is acted on, an object acted on without an action, a
// button whose name lacks its caption. Lists and tables are walked through
// their first rows only: their cells are alike.
void Walk(QAccessibleInterface *node, const QString &path, QStringList &faults, int depth = 0)
{
    if (!node || depth > 40)
        return;
    const QAccessible::Role role = node->role();
    const QString name = node->text(QAccessible::Name).simplified();
    const QString where = path + u" / "_qs + Describe(node);
    const bool actedOn = ActedOn(role);
    // A nameless frame or grip is read as an unknown window part.
    if ((role == QAccessible::Border || role == QAccessible::Grip) && name.isEmpty())
        faults << where + u": an unnamed frame or grip"_qs;
    QAccessibleTableCellInterface *cell = node->tableCellInterface();
    if ((node->state().focusable || actedOn) && name.isEmpty() && role != QAccessible::Separator && !cell)
        faults << where + u": no name"_qs;
    // A cell is read as it is seen: its name holds the text it shows.
    if (cell && cell->table()) {
        const auto *view = qobject_cast<const QAbstractItemView *>(cell->table()->object());
        const QString shown =
            view ? view->model()->index(cell->rowIndex(), cell->columnIndex()).data().toString() : u""_qs;
        if (!name.contains(Seen(shown)))
            faults << where + u": the name lacks the text shown, '%1'"_qs.arg(shown);
    }
    // A disabled control offers no action until it is enabled.
    if (actedOn && !node->state().disabled) {
        QAccessibleActionInterface *actions = node->actionInterface();
        if (!actions || actions->actionNames().isEmpty())
            faults << where + u": no action"_qs;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(node->object())) {
        const QString caption = button->text().remove(u'&').simplified();
        if (!name.contains(caption, Qt::CaseInsensitive))
            faults << where + u": the name lacks the caption '%1'"_qs.arg(caption);
    }
    int n = node->childCount();
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree)
        n = std::min(n, 8);
    for (int i = 0; i < n; ++i)
        Walk(node->child(i), where, faults, depth + 1);
}

QStringList FaultsOf(QWidget *window)
{
    QStringList faults;
    Walk(QAccessible::queryAccessibleInterface(window), window->metaObject()->className(), faults);
    return faults;
}

// Every object under node, depth first.
void Collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &found, int depth = 0)
{
    if (!node || depth > 40)
        return;
    found << node;
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), found, depth + 1);
}

QAccessibleInterface *Of(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class TestAccessibility : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyWindowPassesTheWalk();
    void mainWindowIsAWindowWithNamedLists();
    void categorySelectorReadAsSeen_data();
    void categorySelectorReadAsSeen();
    void rowsAreReadWithTheirFullNames();
    void helpPopupsAreInTheTree();
    void captionsNameAndHintsDescribe();
    void qtTextsAreRussianInEveryLocale();
};

void TestAccessibility::init()
{
    StartRecording();
    OpenWindow(LoadSettings(path, CurrentWorkArea()));
    for (const Category k : AllCategories)
        QVERIFY(ControlsOf(window.get(), k).List); // every page built
}

void TestAccessibility::cleanup()
{
    StopRecording();
}

void TestAccessibility::everyWindowPassesTheWalk()
{
    QStringList faults = FaultsOf(window.get());

    window->Tools().OpenDivModCalc();
    window->Tools().OpenAngle();
    ComboSearchSource source([this](Category k) { return ControlsOf(window.get(), k).Combo; });
    auto dialog = std::make_unique<TfrmFndDlg>(window->frameGeometry(), source, window->Search(), window.get());
    dialog->show();
    window->Search().Keyboard()->show();
    window->Search().ResultsWindow()->Fill({{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()}});
    window->Search().ResultsWindow()->show();
    for (QWidget *w :
         std::initializer_list<QWidget *>{window->Tools().DivModCalc(), window->Tools().Angle(), dialog.get(),
                                          window->Search().Keyboard(), window->Search().ResultsWindow()})
        faults += FaultsOf(w);
    dialog.reset();

    LoadedSettings settings = LoadSettings(path, CurrentWorkArea());
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<TfrmOption>(settings.Working, settings.Record, path, window.get()));
    windows.push_back(std::make_unique<TfrmComputer>(window.get()));
    windows.push_back(std::make_unique<TfrmNote>(window.get(), true));
    windows.push_back(std::make_unique<TfrmKBD>(window.get(), true));
    windows.push_back(std::make_unique<TfrmInfo>(window.get()));
    for (int kind = 0; kind < 3; ++kind)
        windows.push_back(std::make_unique<TfrmFigure>(window.get(), kind));
    windows.push_back(std::make_unique<TfrmLitre>(window.get()));
    windows.push_back(std::make_unique<TfrmRoad>(window.get()));
    windows.push_back(std::make_unique<TfrmChampagne>(window.get()));
    windows.push_back(std::make_unique<TfrmRtfHtm>(ViewerTopic::Span, window.get()));
    windows.push_back(std::make_unique<TfrmRtfHtm>(ViewerTopic::PrefixSI, window.get()));
    windows.push_back(std::make_unique<TfrmAbout>(u"1.20"_qs, u"2015"_qs, TfrmAbout::OwnerRect{}));
    windows.push_back(std::make_unique<TfrmAboutQR>(0, 0, 0, 0, u"Kovrantel"_qs));
    MessageRequest question;
    question.Text = u"Выйти?"_qs;
    question.Kind = MsgKind::Question;
    windows.push_back(std::make_unique<TfrmVeskMsg>(question));
    windows.push_back(std::make_unique<TfrmLoading>());
    windows.push_back(std::make_unique<TfrmRunning>());
    windows.push_back(std::make_unique<TfrmNotInet>());
    for (const auto &w : windows) {
        w->show();
        QCoreApplication::processEvents();
        faults += FaultsOf(w.get());
        w->hide();
    }
    for (const QString &fault : faults)
        qWarning().noquote() << fault; // the message below is cut short
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestAccessibility::mainWindowIsAWindowWithNamedLists()
{
    QCOMPARE(Of(window.get())->role(), QAccessible::Window);
    QCOMPARE(Of(window.get())->text(QAccessible::Name), window->windowTitle());
    // A page's list is named after the page as the category selector shows it.
    QCOMPARE(Of(ControlsOf(window.get(), Category::SizeA).List)->text(QAccessible::Name),
             u"Длина и расстояние Дюйм"_qs);
    for (const Category k : AllCategories)
        QCOMPARE(Of(ControlsOf(window.get(), k).List)->text(QAccessible::Name), ShownCategoryCaption(k));
    // Every size grip is named.
    for (QSizeGrip *grip : window->findChildren<QSizeGrip *>())
        QCOMPARE(Of(grip)->text(QAccessible::Name), QString::fromUtf8(GripName));
}

void TestAccessibility::categorySelectorReadAsSeen_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("read");
    QTest::newRow("no mark") << Index(Category::Time) << u"Время"_qs;
    QTest::newRow("star mark") << Index(Category::SizeA) << u"Длина и расстояние Дюйм"_qs;
    QTest::newRow("caret mark") << Index(Category::Paper) << u"Меры счёта бумаги"_qs;
}

// The selector is read as it shows its caption: without the marks that only
// lay the caption out.
void TestAccessibility::categorySelectorReadAsSeen()
{
    QFETCH(int, category);
    QFETCH(QString, read);
    window->SelectCategory(CategoryAt(category));
    QAccessibleInterface *selector = Of(window->CategorySelector());
    QCOMPARE(selector->role(), QAccessible::ComboBox);
    QCOMPARE(selector->text(QAccessible::Value), read);
#ifdef Q_OS_UNIX
    QCOMPARE(selector->text(QAccessible::Name), read);
#endif
    // Still Qt's selector otherwise: its list as its child, opened by its action.
    QCOMPARE(selector->childCount(), 1);
    QCOMPARE(selector->child(0)->object(), window->CategorySelector()->view());
    QVERIFY(!selector->state().expanded);
    selector->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(window->CategorySelector()->view()->isVisible());
    QVERIFY(selector->state().expanded);
    window->CategorySelector()->hidePopup();
    QCOMPARE(window->CategorySelector()->currentIndex(), category);
}

void TestAccessibility::rowsAreReadWithTheirFullNames()
{
    struct Case {
        Category category;
        const char *stored; // the catalogue's name, marks included
        const char *read;
    };
    const Case cases[] = {
        {Category::Speed, "Миллиметр в*минуту [мм/мин]", "Миллиметр в минуту [мм/мин]"},
    };
    for (const Case &c : cases) {
        int row = 0;
        while (row < RowCount(c.category) && RowName(c.category, row) != QString::fromUtf8(c.stored))
            ++row;
        QVERIFY2(row < RowCount(c.category), c.stored);
        window->SelectCategory(c.category);
        QTreeView *list = ControlsOf(window.get(), c.category).List;
        QAccessibleTableInterface *table = Of(list)->tableInterface();
        QVERIFY(table);
        // The eye sees the row without its repeated head; the ear hears it whole, with the result.
        QVERIFY(!list->model()->index(row, 0).data().toString().startsWith(u"Миллиметр"_qs));
        QCOMPARE(table->cellAt(row, 0)->text(QAccessible::Name), QString::fromUtf8(c.read));
        const QString result = list->model()->index(row, 1).data().toString();
        QVERIFY(!result.isEmpty());
        QCOMPARE(table->cellAt(row, 1)->text(QAccessible::Name), result);
    }
    // On every page each caption is read with all it shows, and without the catalogue's marks.
    for (const Category k : AllCategories) {
        QTreeView *list = ControlsOf(window.get(), k).List;
        QAccessibleTableInterface *table = Of(list)->tableInterface();
        for (int row = 0; row < RowCount(k); ++row) {
            const QString read = table->cellAt(row, 0)->text(QAccessible::Name);
            const QString shown = Seen(list->model()->index(row, 0).data().toString());
            // Brackets are not spoken: a caption that drops them still matches.
            auto unbracketed = [](QString t) { return t.remove(u'(').remove(u')').simplified(); };
            QVERIFY2(unbracketed(read).contains(unbracketed(shown)) && !read.contains(u'*') &&
                         read == read.simplified(),
                     qPrintable(u"%1/%2: '%3' for '%4'"_qs.arg(Index(k)).arg(row).arg(read, shown)));
        }
    }
}

void TestAccessibility::helpPopupsAreInTheTree()
{
    for (const Category k : {Category::Size, Category::Bulk, Category::Angle}) {
        QToolButton *help = ControlsOf(window.get(), k).Help;
        QVERIFY(help);
        QAccessibleInterface *button = Of(help);
        QCOMPARE(button->role(), QAccessible::ButtonMenu);
        QVERIFY(button->state().hasPopup);
        QCOMPARE(button->childCount(), 1);
        QAccessibleInterface *menu = button->child(0);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        QVERIFY(!menu->text(QAccessible::Name).isEmpty());
        QCOMPARE(button->indexOfChild(menu), 0);
        // The items, as the menu lists them, are found under the window.
        QList<QAccessibleInterface *> found;
        Collect(Of(window.get()), found);
        auto *popup = qobject_cast<QMenu *>(menu->object());
        QVERIFY(popup && !popup->actions().isEmpty());
        for (QAction *item : popup->actions()) {
            const bool there = std::any_of(found.begin(), found.end(), [item](QAccessibleInterface *a) {
                return a->role() == QAccessible::MenuItem && a->text(QAccessible::Name) == item->text();
            });
            QVERIFY2(there, qPrintable(item->text()));
        }
        // Its action opens the menu, as a click does.
        window->SelectCategory(k);
        button->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(popup->isVisible());
        popup->hide();
    }
}

void TestAccessibility::captionsNameAndHintsDescribe()
{
    ComboSearchSource source([this](Category k) { return ControlsOf(window.get(), k).Combo; });
    TfrmFndDlg dialog(window->frameGeometry(), source, window->Search(), window.get());
    dialog.show();
    QAccessibleInterface *find = Of(dialog.findChild<QPushButton *>(u"btnFind"_qs));
    QCOMPARE(find->text(QAccessible::Name), u"Найти"_qs);
    QCOMPARE(find->text(QAccessible::Description), u"нажмите здесь, чтобы начать поиск"_qs);

    // The angle window's two buttons show one glyph: their names tell them apart, the hint describes both.
    window->Tools().OpenAngle();
    TfrmAngle *angle = window->Tools().Angle();
    QAccessibleInterface *toDegrees = Of(angle->findChild<QPushButton *>(u"btnGMS_GO"_qs));
    QAccessibleInterface *toDms = Of(angle->findChild<QPushButton *>(u"btnGRD_GO"_qs));
    QVERIFY(toDegrees->text(QAccessible::Name) != toDms->text(QAccessible::Name));
    for (QAccessibleInterface *go : {toDegrees, toDms}) {
        QVERIFY(go->text(QAccessible::Name).startsWith(u"Преобразовать"_qs));
        QCOMPARE(go->text(QAccessible::Description), u"нажмите здесь, чтобы преобразовать"_qs);
    }
}

// Qt's own texts (the stock menus of fields and scroll bars, the standard
// buttons) are Russian under every locale the test runs in, C included, as
// the rest of the window is.
void TestAccessibility::qtTextsAreRussianInEveryLocale()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + u"/qtbase_ru.qm"_qs))
        QSKIP("Qt's Russian translation is not installed");
    QVERIFY(LoadQtTranslation());
    const auto russian = [](const QString &text) {
        return text.contains(QRegularExpression(u"[А-Яа-я]"_qs)) && !text.contains(QRegularExpression(u"[A-Za-z]"_qs));
    };
    QLineEdit field(u"1,5"_qs);
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0); // the shortcut aside
    QVERIFY(items.size() >= 6);
    for (const QString &item : items)
        QVERIFY2(russian(item), qPrintable(item));
    QVERIFY2(russian(QCoreApplication::translate("QScrollBar", "Scroll here")), "scroll bar's menu");
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Cancel); // "OK" is the same in both
    for (const QAbstractButton *button : buttons.buttons())
        QVERIFY2(russian(button->text()), qPrintable(button->text()));
    // Another language, or a folder without the file, loads nothing.
    QVERIFY(!LoadQtTranslation(u"de_DE"_qs, folder));
    QTemporaryDir empty;
    QVERIFY(!LoadQtTranslation(u"ru_RU"_qs, empty.path()));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

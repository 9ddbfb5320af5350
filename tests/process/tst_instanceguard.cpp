// The instance guard across processes: a second process of the same user
// sees the first, the guard disappears with its holder, also after SIGKILL,
// and nothing another user puts in the way keeps the program from starting.
#include "core/files/guardplace.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

// A private runtime folder and cache home for the holders of one test.
struct Place {
    QTemporaryDir runtime;
    QTemporaryDir cache;
    QProcessEnvironment Env(bool withRuntime = true) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (withRuntime)
            env.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
        else
            env.remove(u"XDG_RUNTIME_DIR"_qs);
        env.insert(u"XDG_CACHE_HOME"_qs, cache.path());
        return env;
    }
};

QString NewName()
{
    return u"kovr-test-"_qs + QUuid::createUuid().toString(QUuid::Id128);
}

// Starts a holder; what it found is its first line.
QString Start(QProcess &p, const QProcessEnvironment &env, const QStringList &args)
{
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(GUARD_HOLDER), args);
    if (!p.waitForReadyRead(10000))
        return QStringLiteral("silent");
    return QString::fromLatin1(p.readLine()).trimmed();
}

// What a new process finds; a holder that got the guard is killed afterwards.
QString Run(const QProcessEnvironment &env, const QStringList &args)
{
    QProcess p;
    const QString found = Start(p, env, args);
    p.kill();
    p.waitForFinished();
    return found;
}

// Another user (nobody) holding an exclusive lock on the file, until killed.
pid_t LockAsNobody(const QString &file)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const QByteArray path = QFile::encodeName(file);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0644);
        if (fd < 0 || ::fchown(fd, Nobody, Nobody) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0 ||
            ::flock(fd, LOCK_EX) != 0)
            ::_exit(1);
        (void)!::write(ready[1], "x", 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char c = 0;
    const bool locked = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (!locked) {
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

// Another user listening on the abstract socket name an older guard used.
pid_t ListenAsNobody(const QByteArray &abstractName)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path + 1, abstractName.constData(), size_t(abstractName.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0 || fd < 0 ||
            ::bind(fd, reinterpret_cast<sockaddr *>(&addr), socklen_t(sizeof(sa_family_t) + 1 + abstractName.size())) !=
                0 ||
            ::listen(fd, 1) != 0)
            ::_exit(1);
        (void)!::write(ready[1], "x", 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char c = 0;
    const bool listening = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (!listening) {
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

// Ends the other user's process however the test leaves its scope.
struct Squatter {
    pid_t Pid = -1;
    explicit Squatter(pid_t pid) : Pid(pid) {}
    Squatter(const Squatter &) = delete;
    ~Squatter()
    {
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
    }
};

constexpr uid_t OtherUser = 65533;

// The hostile places are made by root for a user (nobody) who runs the
// guard: folders and files owned by root or by yet another user.
struct HostileHome {
    QTemporaryDir base;
    QString Path(const QString &name) const { return base.filePath(name); }
    // A folder owned by uid with the mode.
    bool Folder(const QString &name, uid_t owner, mode_t mode) const
    {
        const QByteArray path = QFile::encodeName(Path(name));
        return QDir().mkpath(Path(name)) && ::chown(path.constData(), owner, owner) == 0 &&
               ::chmod(path.constData(), mode) == 0;
    }
    bool File(const QString &name, uid_t owner) const
    {
        QFile f(Path(name));
        return f.open(QIODevice::WriteOnly) && ::fchown(f.handle(), owner, owner) == 0 &&
               ::fchmod(f.handle(), 0644) == 0;
    }
};

// What a holder run as nobody finds, and what it says is in the way.
QStringList RunAsNobody(const QString &holder, const QProcessEnvironment &env, const QString &name)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] {
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(3);
    });
    p.start(holder, {name});
    QStringList lines;
    if (p.waitForReadyRead(10000)) {
        QThread::msleep(100);
        lines = QString::fromLocal8Bit(p.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    p.kill();
    p.waitForFinished();
    return lines;
}

} // namespace

class TestInstanceGuard : public QObject {
    Q_OBJECT
private slots:
    void secondInstanceSeesTheFirst();
    void guardVanishesWithAKilledHolder();
    void withoutRuntimeFolderTheCacheServes();
    void anotherUserCannotTakeTheGuard();
    void hostilePlacesGiveWayOrAreNamed_data();
    void hostilePlacesGiveWayOrAreNamed();
    void incorrectParameters();
};

void TestInstanceGuard::secondInstanceSeesTheFirst()
{
    const Place place;
    const QString name = NewName();
    QProcess holder;
    QCOMPARE(Start(holder, place.Env(), {name}), u"first"_qs);
    QCOMPARE(Run(place.Env(), {name}), u"running"_qs);
    QCOMPARE(Run(place.Env(), {u"  "_qs + name + u"  "_qs}), u"running"_qs); // the name is trimmed
    QCOMPARE(Run(place.Env(), {name + u"-other"_qs}), u"first"_qs);          // another name is free
    holder.kill();
    holder.waitForFinished();
}

void TestInstanceGuard::guardVanishesWithAKilledHolder()
{
    const Place place;
    const QString name = NewName();
    QProcess holder;
    QCOMPARE(Start(holder, place.Env(), {name}), u"first"_qs);
    holder.kill(); // SIGKILL: no chance to clean up
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(Run(place.Env(), {name}), u"first"_qs);
}

void TestInstanceGuard::withoutRuntimeFolderTheCacheServes()
{
    const Place place;
    const QString name = NewName();
    QProcess holder;
    QCOMPARE(Start(holder, place.Env(false), {name}), u"first"_qs);
    QCOMPARE(Run(place.Env(false), {name}), u"running"_qs);
    const QString folder = place.cache.filePath(u"kovrantel"_qs);
    QVERIFY(QFileInfo::exists(folder + u'/' + kovr::GuardFileName(name)));
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
             QFile::Permissions());
    holder.kill();
    holder.waitForFinished();
}

void TestInstanceGuard::anotherUserCannotTakeTheGuard()
{
    if (::geteuid() != 0)
        QSKIP("acting as another user needs root; the folder rules are tested in tst_guardplace");
    const QString name = NewName();
    const QString file = kovr::GuardFileName(name);

    // A shared folder given as the runtime folder, the guard file taken
    // there by another user: the program's own cache folder serves instead.
    const Place place;
    QTemporaryDir shared;
    QCOMPARE(::chown(QFile::encodeName(shared.path()).constData(), Nobody, Nobody), 0);
    QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
    QProcessEnvironment env = place.Env();
    env.insert(u"XDG_RUNTIME_DIR"_qs, shared.path());
    {
        const Squatter squatter(LockAsNobody(shared.filePath(file)));
        QVERIFY(squatter.Pid > 0);
        QProcess holder;
        QCOMPARE(Start(holder, env, {name}), u"first"_qs);
        QCOMPARE(Run(env, {name}), u"running"_qs); // and a second copy of the user's is still kept out
        holder.kill();
        holder.waitForFinished();
    }

    // A socket name taken by another user means nothing to the guard.
    {
        const Squatter squatter(ListenAsNobody((name + u"_0"_qs).toLatin1()));
        QVERIFY(squatter.Pid > 0);
        QCOMPARE(Run(place.Env(), {name}), u"first"_qs);
    }

    // A file of another user's in the private folder itself is replaced.
    {
        const Squatter squatter(LockAsNobody(place.runtime.filePath(file)));
        QVERIFY(squatter.Pid > 0);
        QCOMPARE(Run(place.Env(), {name}), u"first"_qs);
    }

    // A link in the file's place is not followed to its target.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(u"target"_qs);
    QFile::remove(place.runtime.filePath(file));
    QVERIFY(QFile::link(target, place.runtime.filePath(file)));
    QCOMPARE(Run(place.Env(), {name}), u"first"_qs);
    QVERIFY(!QFileInfo::exists(target));
}

void TestInstanceGuard::hostilePlacesGiveWayOrAreNamed_data()
{
    // Each row: what root or another user left, the user's environment, and
    // the outcome: "first" (a private place was found; a second copy then
    // finds it too), or the place named as in the way.
    QTest::addColumn<QString>("hostile");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("program folder of another user's in a shared cache") << u"shared-cache-folder"_qs << u"first"_qs;
    QTest::newRow("link in a shared cache") << u"shared-cache-link"_qs << u"first"_qs;
    QTest::newRow("root's lock file in the user's runtime folder") << u"root-lock-file"_qs << u"first"_qs;
    QTest::newRow("root's lock file, locked, in the user's runtime folder") << u"root-lock-held"_qs << u"first"_qs;
    QTest::newRow("~/.cache/kovrantel made by a root run") << u"root-cache-folder"_qs << u"first"_qs;
    QTest::newRow("~/.cache itself made by a root run") << u"root-cache"_qs << u"first"_qs;
    QTest::newRow("every place taken") << u"everything"_qs << u"home/.cache/kovrantel"_qs;
}

void TestInstanceGuard::hostilePlacesGiveWayOrAreNamed()
{
    QFETCH(QString, hostile);
    QFETCH(QString, outcome);
    if (::geteuid() != 0)
        QSKIP("making places of other users needs root; the folder rules are tested in tst_guardplace");
    HostileHome h;
    QVERIFY(::chmod(QFile::encodeName(h.base.path()).constData(), 0755) == 0);
    // The holder where nobody may run it.
    const QString holder = h.Path(u"guard_holder"_qs);
    QVERIFY(QFile::copy(QStringLiteral(GUARD_HOLDER), holder));
    QVERIFY(h.Folder(u"home"_qs, Nobody, 0700));
    QVERIFY(h.Folder(u"run"_qs, Nobody, 0700));
    QVERIFY(h.Folder(u"tmp"_qs, 0, 01777));
    QVERIFY(h.Folder(u"shared"_qs, 0, 01777));
    const QString name = NewName();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_qs, h.Path(u"home"_qs));
    env.insert(u"TMPDIR"_qs, h.Path(u"tmp"_qs));
    env.remove(u"XDG_CACHE_HOME"_qs);
    env.remove(u"XDG_RUNTIME_DIR"_qs);
    int lockHeld = -1;
    if (hostile == u"shared-cache-folder") {
        env.insert(u"XDG_CACHE_HOME"_qs, h.Path(u"shared"_qs));
        QVERIFY(h.Folder(u"shared/kovrantel"_qs, OtherUser, 0700));
    } else if (hostile == u"shared-cache-link") {
        env.insert(u"XDG_CACHE_HOME"_qs, h.Path(u"shared"_qs));
        QVERIFY(h.Folder(u"elsewhere"_qs, Nobody, 0700));
        QVERIFY(QFile::link(h.Path(u"elsewhere"_qs), h.Path(u"shared/kovrantel"_qs)));
    } else if (hostile == u"root-lock-file" || hostile == u"root-lock-held") {
        env.insert(u"XDG_RUNTIME_DIR"_qs, h.Path(u"run"_qs));
        const QString lock = u"run/"_qs + kovr::GuardFileName(name);
        QVERIFY(h.File(lock, 0));
        if (hostile == u"root-lock-held") {
            lockHeld = ::open(QFile::encodeName(h.Path(lock)).constData(), O_RDONLY);
            QVERIFY(lockHeld >= 0 && ::flock(lockHeld, LOCK_EX) == 0);
        }
    } else if (hostile == u"root-cache-folder") {
        QVERIFY(h.Folder(u"home/.cache"_qs, Nobody, 0700));
        QVERIFY(h.Folder(u"home/.cache/kovrantel"_qs, 0, 0755));
        QVERIFY(h.File(u"home/.cache/kovrantel/"_qs + kovr::GuardFileName(name), 0));
    } else if (hostile == u"root-cache") {
        QVERIFY(h.Folder(u"home/.cache/kovrantel"_qs, 0, 0755));
        QVERIFY(h.Folder(u"home/.cache"_qs, 0, 0755));
    } else if (hostile == u"everything") {
        QVERIFY(h.Folder(u"home/.cache/kovrantel"_qs, 0, 0755));
        QVERIFY(h.Folder(u"home/.cache"_qs, 0, 0755));
        QVERIFY(h.Folder(u"tmp/kovrantel-65534"_qs, OtherUser, 0700));
    }

    QProcess first;
    first.setProcessEnvironment(env);
    first.setChildProcessModifier([] {
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(3);
    });
    first.start(holder, {name});
    QVERIFY(first.waitForReadyRead(10000));
    QThread::msleep(100);
    const QStringList found = QString::fromLocal8Bit(first.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!found.isEmpty());
    if (outcome == u"first") {
        QCOMPARE(found.first(), u"first"_qs);
        QCOMPARE(RunAsNobody(holder, env, name).value(0), u"running"_qs); // the second copy finds the same place
    } else {
        QCOMPARE(found.value(0), u"cannot"_qs);
        QVERIFY2(found.value(1).contains(h.Path(outcome)), qPrintable(found.value(1)));
    }
    first.kill();
    first.waitForFinished();
    if (lockHeld >= 0)
        ::close(lockHeld);
    // Nothing of root's or the other user's was taken over through a link.
    if (hostile == u"shared-cache-link")
        QVERIFY(QDir(h.Path(u"elsewhere"_qs)).isEmpty());
}

void TestInstanceGuard::incorrectParameters()
{
    const Place place;
    QCOMPARE(Run(place.Env(), {u"   "_qs}), u"incorrect"_qs);
    QCOMPARE(Run(place.Env(), {u"kovr-test-size"_qs, u"0"_qs}), u"incorrect"_qs);
}

QTEST_GUILESS_MAIN(TestInstanceGuard)
#include "tst_instanceguard.moc"

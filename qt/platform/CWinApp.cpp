#include "qt/platform/CWinApp.h"

#include "qt/platform/AfxDialogs.h"
#include "qt/platform/CFrameWnd.h"
#include "core/form/CFormView.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringTable.h"
#include "core/text/Windows1252.h"
#include "core/files/AtomicFile.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CWinApp* s_app = nullptr;
int s_signalPipe[2] = {-1, -1};

// A regular file that opens for reading, as the careful file layer opens it
// (a pipe or a device is never opened at all); nothing is read from it.
bool OpensAsFile(const std::string& path)
{
    const OpenedFile file = OpenRegularFile(path, std::numeric_limits<std::size_t>::max());
    return file.status == OpenedFile::Ok && ::close(file.fd) == 0;
}

// The settings files that a store for `company` and `application` would read
// in the learner's own settings folder, which Qt is asked for through a store
// of a name that holds nothing.
QStringList SettingsFiles(const QString& company, const QString& application)
{
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral(".morvado-probe"),
                          QStringLiteral("probe"));
    const QFileInfo probeFile(probe.fileName());
    const QString folder = QFileInfo(probeFile.absolutePath()).absolutePath();
    const QString suffix = QLatin1Char('.') + probeFile.suffix();
    return {folder + '/' + company + '/' + application + suffix, folder + '/' + company + suffix};
}

extern "C" void OnEndingSignal(int number)
{
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const auto written = ::write(s_signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void CCommandLineInfo::ParseParam(std::string_view argument)
{
    if (argument == "--" && !m_optionsEnded) {
        m_optionsEnded = true;
        return;
    }
    if (!m_optionsEnded && argument.size() > 1 && (argument[0] == '/' || argument[0] == '-')) {
        const QByteArrayView name(argument.substr(1));
        if (name.compare("Embedding", Qt::CaseInsensitive) == 0 || name.compare("Automation", Qt::CaseInsensitive) == 0) {
            m_bShowSplash = false;
            return;
        }
    }
    if (m_strFileName.empty()) {
        m_strFileName = argument;
        m_nShellCommand = FileOpen;
    }
}

CWinApp::CWinApp() : m_appName(StringField(LoadStringResource(IDS_APP_TITLE), 0)) { s_app = this; }

CWinApp::~CWinApp()
{
    delete m_pMainWnd;
    s_app = s_app == this ? nullptr : s_app;
}

CWinApp* AfxGetApp() { return s_app; }
CFrameWnd* AfxGetMainWnd() { return s_app ? s_app->m_pMainWnd : nullptr; }

int CWinApp::Run()
{
    SetCommandLine(QCoreApplication::arguments().mid(1) +
                   (m_operands.isEmpty() ? QStringList() : QStringList(QStringLiteral("--")) + m_operands));
    WatchEndings();
    if (InitInstance()) {
        m_running = true;
        QApplication::exec();
        m_running = false;
    }
    const int code = ExitInstance();
    // Windows that asked to be deleted go now, while Qt is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

void CWinApp::WatchEndings()
{
    // A signal handler may only write to a pipe; the loop reads the other
    // end and ends the run in its own time.
    if (::pipe2(s_signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto* notifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, qApp, [this] {
            char byte = 0;
            while (::read(s_signalPipe[0], &byte, 1) == 1) {
            }
            EndWithoutLearner();
        });
        struct sigaction action {};
        action.sa_handler = OnEndingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int number : {SIGTERM, SIGINT, SIGHUP})
            sigaction(number, &action, nullptr);
    }
    // When the connection to the display breaks, Qt (or the X library) ends
    // the process with exit() from inside the loop, and this object's
    // destructor never runs. Whatever the learner keeps is saved here then;
    // no window is touched.
    std::atexit([] {
        if (s_app && s_app->m_running) {
            s_app->m_running = false;
            s_app->m_learnerAway = true;
            s_app->SaveAllModified();
            s_app->ExitInstance();
        }
    });
}

void CWinApp::EndWithoutLearner()
{
    m_learnerAway = true;
    // An open box waits for an answer that will not come.
    for (int i = 0; i < 8 && QApplication::activeModalWidget(); ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->hide();
    }
    // After the box's own loop has returned.
    QTimer::singleShot(0, qApp, [this] {
        if (m_pMainWnd)
            m_pMainWnd->close();
        else
            QCoreApplication::exit(0);
    });
}

bool CWinApp::PreTranslateMessage(MSG* message)
{
    return m_pMainWnd && m_pMainWnd->PreTranslateMessage(message);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    for (const QString& argument : m_arguments)
        info.ParseParam(QFile::encodeName(argument).toStdString());
}

void CWinApp::SetRegistryKey(std::string_view company)
{
    const QString organisation = QString::fromStdString(std::string(company));
    const QString application = QString::fromStdString(m_appName);
    for (const QString& file : SettingsFiles(organisation, application)) {
        struct stat info {};
        if (::stat(QFile::encodeName(file).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            m_settingsNote = std::string("Die Einstellungsdatei „"_ansi) + ansi::FromUtf8(file.toStdString()) +
                             std::string("“ ist keine gewöhnliche Datei. Einstellungen werden in dieser Sitzung "
                                         "weder gelesen noch gespeichert."_ansi);
            return;
        }
    }
    m_registryKey = company;
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}

void CWinApp::AddToRecentFileList(const std::string& path)
{
    if (m_registryKey.empty() || m_maxRecentFiles <= 0)
        return;
    // Stored with its full path, so that the entry means the same file from
    // any current directory; the newest first, each file once.
    const QString full = QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath();
    QSettings settings;
    settings.beginGroup(QStringLiteral("Recent File List"));
    QStringList files{full};
    for (int number = 1; number <= m_maxRecentFiles; ++number)
        if (const QString value = settings.value(QStringLiteral("File%1").arg(number)).toString();
            !value.isEmpty() && value != full)
            files << value;
    for (int number = 1; number <= m_maxRecentFiles; ++number) {
        const QString key = QStringLiteral("File%1").arg(number);
        number <= files.size() ? settings.setValue(key, files[number - 1]) : settings.remove(key);
    }
}

CFrameWnd* CWinApp::CreateMainFrame() { return new CFrameWnd; }
std::unique_ptr<CFormView> CWinApp::CreateView() { return nullptr; }

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    const bool fileFails = info.m_nShellCommand == CCommandLineInfo::FileOpen && !OpensAsFile(info.m_strFileName);
    std::unique_ptr<CFrameWnd> frame(fileFails ? nullptr : CreateMainFrame());
    if (fileFails || !frame || !frame->LoadFrame(IDR_MAINFRAME, CreateView())) {
        AfxMessageBox(nullptr, LoadStringResource(fileFails ? IDS_FAILED_TO_OPEN_DOC : IDS_FAILED_TO_CREATE_DOC));
        m_exitCode = 1;
        return false;
    }
    CFrameWnd* main = frame.release();
    m_pMainWnd = main;
    main->m_closeGuard = [this] { return SaveAllModified(); };
    QObject::connect(main, &CFrameWnd::Command, main, [this](int command) { OnCmdMsg(command); });
    // The main frame's end is the loop's end. The frame asks nothing of the
    // application any more (it may outlive it by a deferred delete).
    QObject::connect(main, &CFrameWnd::WindowDestroyed, main, [this, main] {
        main->m_closeGuard = {};
        QObject::disconnect(main, &CFrameWnd::Command, nullptr, nullptr);
        m_pMainWnd = nullptr;
        QCoreApplication::exit(0);
    });
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen)
        AddToRecentFileList(info.m_strFileName);
    main->InitialUpdateFrame();
    return true;
}

void CWinApp::OnFileNew()
{
    if (m_pMainWnd)
        m_pMainWnd->InitialUpdateFrame();
}

#include "qt/platform/CWinApp.h"

#include "qt/platform/AfxDialogs.h"
#include "qt/platform/CFrameWnd.h"
#include "qt/platform/CQApplication.h"
#include "qt/platform/CRecentFileList.h"
#include "qt/platform/CSingleDocTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringTable.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace {

CWinApp* s_app = nullptr;

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

void CCommandLineInfo::ParseParam(std::string_view param, bool flag)
{
    if (flag) {
        if (EqualsNoCase(param, "Embedding") || EqualsNoCase(param, "Automation"))
            m_bShowSplash = false;
        return;  // the printing and registration switches are not supported
    }
    if (m_strFileName.empty()) {
        m_strFileName = param;
        m_nShellCommand = FileOpen;
    }
}

CWinApp::CWinApp() : m_appName(StringField(LoadStringResource(IDS_APP_TITLE), 0))
{
    s_app = this;
}

CWinApp::~CWinApp()
{
    if (s_app == this)
        s_app = nullptr;
}

CWinApp* AfxGetApp()
{
    return s_app;
}

bool CWinApp::PreTranslateMessage(MSG* message)
{
    return m_pMainWnd && m_pMainWnd->PreTranslateMessage(message);
}

int CWinApp::ExitInstance()
{
    if (m_recentFiles)
        m_recentFiles->WriteList();
    return 0;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    for (const QString& argument : m_arguments) {
        const bool flag = argument.startsWith(u'/') || argument.startsWith(u'-');
        const std::string param = (flag ? argument.mid(1).toUtf8() : QFile::encodeName(argument)).toStdString();
        info.ParseParam(param, flag);
    }
}

void CWinApp::SetRegistryKey(std::string_view company)
{
    m_registryKey = company;
}

void CWinApp::LoadStdProfileSettings(int maxRecentFiles)
{
    m_recentFiles = std::make_unique<CRecentFileList>(m_registryKey, m_appName, maxRecentFiles);
    m_recentFiles->ReadList();
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate)
{
    m_docTemplate.reset(docTemplate);
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    if (!m_docTemplate)
        return false;
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen)
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    return m_docTemplate->OpenDocumentFile(nullptr) != nullptr;
}

void CWinApp::OnFileNew()
{
    if (m_docTemplate)
        m_docTemplate->OpenDocumentFile(nullptr);
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path)
{
    if (!m_docTemplate)
        return nullptr;
    CDocument* document = m_docTemplate->OpenDocumentFile(&path);
    if (document)
        AddToRecentFileList(path);
    return document;
}

void CWinApp::AddToRecentFileList(const std::string& path)
{
    if (m_recentFiles)
        m_recentFiles->Add(path);
}

CFrameWnd* AfxGetMainWnd()
{
    return s_app ? s_app->m_pMainWnd : nullptr;
}

int AfxWinMain(int argc, char** argv)
{
    // Reading the desktop's font configuration is the largest single cost of
    // the first text on the screen. It is thread-safe and independent of the
    // display, so it runs on another core while Qt connects to the display.
    std::thread fontWarmup([] { FcInit(); });
    // The window keeps one device pixel per pixel, whatever font setting the
    // desktop has: a larger setting enlarges the form through its font
    // instead (CFormWnd). Scaled windows would report unscaled positions to
    // the accessibility bus, and screen readers would point beside the
    // controls. An explicit QT_ENABLE_HIGHDPI_SCALING still decides.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    CQApplication qtApp(argc, argv);
    fontWarmup.join();
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    app->SetCommandLine(QCoreApplication::arguments().mid(1));
    if (!app->InitInstance())
        return app->ExitInstance();
    QApplication::exec();
    return app->ExitInstance();
}

// The application object: start-up services, the command table, the input
// pre-translation and the message loop. A program derives its one application
// object from CWinApp, overrides InitInstance and, where it wants a first look
// at input, PreTranslateMessage, and calls AfxWinMain from main:
//
//     CMyApp theApp;
//     int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
//
// AfxWinMain makes the Qt application, runs InitInstance and, when that
// succeeds, the message loop; ExitInstance runs at the end either way.
// Tests may make a CQApplication and an application object of their own and
// call InitInstance directly.
#pragma once

#include "core/form/Afx.h"

#include <QStringList>

#include <memory>
#include <string>
#include <string_view>

class CDocument;
class CFrameWnd;
class CRecentFileList;
class CSingleDocTemplate;

// What the command line asks for: a new document or a file to open, and
// whether the splash pictures may be shown.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen };

    // One argument: `flag` when it began with '/' or '-' (`param` without it).
    void ParseParam(std::string_view param, bool flag);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    bool m_bShowSplash = true;
};

class CWinApp {
public:
    // The application's name is its title from the string table.
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance() { return true; }
    // True consumes the message. The base applies the main frame's
    // accelerators.
    virtual bool PreTranslateMessage(MSG* message);
    // Writes the recent-file list back. Returns the exit code.
    virtual int ExitInstance();
    // Runs `command`; false when nothing handles it. The base handles none:
    // without a menu there is no exit command and no recent-file entry to
    // choose.
    virtual bool OnCmdMsg(int) { return false; }
    // Asked before the main window closes; false keeps it open.
    virtual bool SaveAllModified() { return true; }

    // The arguments after the program's name; AfxWinMain sets them.
    void SetCommandLine(QStringList arguments) { m_arguments = std::move(arguments); }
    void ParseCommandLine(CCommandLineInfo& info) const;

    void SetRegistryKey(std::string_view company);
    // The settings store: the maker's name and the application's title.
    const std::string& GetRegistryKey() const { return m_registryKey; }
    const std::string& GetAppName() const { return m_appName; }
    void LoadStdProfileSettings(int maxRecentFiles = 4);
    void AddDocTemplate(CSingleDocTemplate* docTemplate);  // takes ownership
    bool ProcessShellCommand(const CCommandLineInfo& info);

    void OnFileNew();
    // Opens `path` as the document; null when it could not be opened (the
    // learner has been told).
    CDocument* OpenDocumentFile(const std::string& path);
    void AddToRecentFileList(const std::string& path);

    CFrameWnd* m_pMainWnd = nullptr;

private:
    std::string m_appName;
    std::string m_registryKey;
    QStringList m_arguments;
    std::unique_ptr<CSingleDocTemplate> m_docTemplate;
    std::unique_ptr<CRecentFileList> m_recentFiles;
};

// The one application object, or null.
CWinApp* AfxGetApp();
// Its main window, or null.
CFrameWnd* AfxGetMainWnd();

int AfxWinMain(int argc, char** argv);

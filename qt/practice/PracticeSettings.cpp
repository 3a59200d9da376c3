#include "qt/practice/PracticeSettings.h"

#include "qt/platform/CWinApp.h"

#include <QSettings>

namespace {

constexpr char kEntry[] = "Practice/Choice";

const CWinApp* Store()
{
    const CWinApp* app = AfxGetApp();
    return app && !app->GetRegistryKey().empty() ? app : nullptr;
}

} // namespace

PracticeChoice ReadPracticeChoice()
{
    const CWinApp* app = Store();
    if (!app)
        return {};
    const QSettings settings(QString::fromStdString(app->GetRegistryKey()), QString::fromStdString(app->GetAppName()));
    return PracticeChoice::FromSettingsText(settings.value(kEntry).toString().toStdString());
}

void WritePracticeChoice(const PracticeChoice& choice)
{
    const CWinApp* app = Store();
    if (!app)
        return;
    QSettings settings(QString::fromStdString(app->GetRegistryKey()), QString::fromStdString(app->GetAppName()));
    settings.setValue(kEntry, QString::fromStdString(choice.ToSettingsText()));
}

#include "qt/practice/PracticeSettings.h"

#include "qt/platform/CWinApp.h"

#include <QSettings>

namespace {

constexpr char kEntry[] = "Practice/Choice";
constexpr char kPlaceEntry[] = "Practice/Place";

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

std::optional<QPoint> ReadPracticePlace()
{
    const CWinApp* app = Store();
    if (!app)
        return std::nullopt;
    const QSettings settings(QString::fromStdString(app->GetRegistryKey()), QString::fromStdString(app->GetAppName()));
    const QVariant place = settings.value(kPlaceEntry);
    if (!place.canConvert<QPoint>())
        return std::nullopt;
    return place.toPoint();
}

void WritePracticePlace(QPoint place)
{
    const CWinApp* app = Store();
    if (!app)
        return;
    QSettings settings(QString::fromStdString(app->GetRegistryKey()), QString::fromStdString(app->GetAppName()));
    settings.setValue(kPlaceEntry, place);
}

#include "app/CExitSplashWnd.h"

void CExitSplashWnd::EnableSplash(bool) {}
void CExitSplashWnd::ShowSplash(QWidget*) {}

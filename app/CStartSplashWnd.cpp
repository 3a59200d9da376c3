#include "app/CStartSplashWnd.h"

void CStartSplashWnd::EnableSplash(bool) {}
void CStartSplashWnd::ShowSplash(QWidget*) {}
bool CStartSplashWnd::FilterSplashInput(const MSG*) { return false; }

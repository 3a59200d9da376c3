#include "qt/platform/KeyboardIndicators.h"

#include <QGuiApplication>

#include <dlfcn.h>

// The X library is already loaded by Qt's X11 platform plugin whenever a
// display is open; its entry points are looked up at run time, so that the
// program neither links it nor needs it on other window systems.
namespace {

using Display = void;
using Atom = unsigned long;
using XInternAtomFn = Atom (*)(Display*, const char*, int);
using XkbGetNamedIndicatorFn = int (*)(Display*, Atom, int*, int*, void*, int*);

constexpr const char* kNames[3] = {"Caps Lock", "Num Lock", "Scroll Lock"};

struct XkbAccess {
    Display* display = nullptr;
    XkbGetNamedIndicatorFn getNamedIndicator = nullptr;
    Atom atoms[3] = {};
};

XkbAccess* Access()
{
    static XkbAccess access;
    static bool tried = false;
    if (tried)
        return access.display ? &access : nullptr;
    tried = true;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    const auto internAtom = reinterpret_cast<XInternAtomFn>(dlsym(RTLD_DEFAULT, "XInternAtom"));
    access.getNamedIndicator = reinterpret_cast<XkbGetNamedIndicatorFn>(dlsym(RTLD_DEFAULT, "XkbGetNamedIndicator"));
    if (!internAtom || !access.getNamedIndicator)
        return nullptr;
    for (int i = 0; i < 3; ++i)
        access.atoms[i] = internAtom(x11->display(), kNames[i], 0);
    access.display = x11->display();
    return &access;
}

} // namespace

KeyboardIndicators ReadKeyboardIndicators()
{
    KeyboardIndicators result;
    XkbAccess* access = Access();
    if (!access)
        return result;
    bool* states[3] = {&result.capsLock, &result.numLock, &result.scrollLock};
    for (int i = 0; i < 3; ++i) {
        int index = -1, on = 0, real = 0;
        if (access->getNamedIndicator(access->display, access->atoms[i], &index, &on, nullptr, &real))
            *states[i] = on != 0;
    }
    return result;
}

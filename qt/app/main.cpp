#include "qt/app/CMorvadoApp.h"
#include "qt/platform/CQApplication.h"

int main(int argc, char** argv)
{
    // The application object lives here, inside Qt's, and goes before it:
    // no window outlives Qt, and nothing is left for the process's exit
    // handlers to destroy.
    CQApplication qtApp(argc, argv);
    CMorvadoApp app;
    return app.Run();
}

#include "qt/app/CMorvadoApp.h"

CMorvadoApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}

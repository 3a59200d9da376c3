// The floor of the start-up benchmark: a bare Qt program that shows an empty
// main window, built with the same compiler, flags and Qt as the trainer.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor");
    window.resize(476, 420);
    window.show();
    return app.exec();
}

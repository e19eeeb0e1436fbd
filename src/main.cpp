#include "app/app.h"

int main(int argc, char** argv)
{
    // Sharp text on high-resolution screens, at their exact scale.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    App app(argc, argv);
    return app.run();
}

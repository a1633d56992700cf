// radiosim: the simulated radio as a program a person can point the
// programming software at.
//   radiosim --com N [--home DIR] [--image FILE] [--model TEXT] [--band CODE]
//            [--password TEXT]
// It publishes DIR/ports/COM<N> (DIR defaults to $TQ58_HOME or the current
// folder), answers until interrupted, and saves the memory back to FILE when
// it stops. A FILE that is not a radio image is refused (exit status 1) and
// left as it is; CODE is a number from 0 to 255.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <thread>

#include "radiosim.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    int com = 0;
    QString home = qEnvironmentVariable("TQ58_HOME", QDir::currentPath());
    QString image, model, password;
    int band = -1;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        const QString v = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == "--com") com = v.toInt(), ++i;
        else if (a == "--home") home = v, ++i;
        else if (a == "--image") image = v, ++i;
        else if (a == "--model") model = v, ++i;
        else if (a == "--band") {
            // A code the program has no band for is allowed: it is how a radio
            // of an unknown band is tried. Anything that is not a byte is not.
            bool ok = false;
            band = v.toInt(&ok);
            if (!ok || band < 0 || band > 255) {
                std::fprintf(stderr, "--band takes a number from 0 to 255, not \"%s\"\n", qPrintable(v));
                return 2;
            }
            ++i;
        }
        else if (a == "--password") password = v, ++i;
        else {
            std::fprintf(stderr, "unknown argument: %s\n", qPrintable(a));
            return 2;
        }
    }
    if (com < 1 || com > 255) {
        std::fprintf(stderr, "usage: radiosim --com N [--home DIR] [--image FILE] [--model TEXT] [--band CODE] "
                             "[--password TEXT]\n");
        return 2;
    }
    radiosim::RadioSim sim;
    if (!image.isEmpty() && QFile::exists(image) && !sim.LoadImage(image)) {
        std::fprintf(stderr, "%s is not a radio image; it was left as it is\n", qPrintable(image));
        return 1;
    }
    if (!model.isEmpty()) sim.SetModel(model.toLatin1());
    if (band >= 0) sim.SetBandCode(uint8_t(band));
    if (!password.isEmpty()) sim.SetPassword(password.toLatin1());
    if (!sim.Open(home, com)) {
        std::fprintf(stderr, "cannot open a pseudo-terminal as COM%d in %s\n", com, qPrintable(home));
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    sim.Start();
    std::printf("COM%d -> %s\n", com, qPrintable(sim.DevicePath()));
    std::fflush(stdout);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sim.Stop();
    if (!image.isEmpty() && !sim.SaveImage(image)) {
        std::fprintf(stderr, "cannot save image %s\n", qPrintable(image));
        return 1;
    }
    return 0;
}

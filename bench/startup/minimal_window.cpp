// The reference: a Qt widgets program that shows one maximised window and ends
// after its first paint. With --paint-time it prints, once that paint is done,
// the steady clock's seconds ("paint") and the window's size ("width", "height").
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

bool g_paint_time = false;

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(0xD6, 0xDF, 0xF7));
    QTimer::singleShot(0, qApp, [this] {
      if (g_paint_time) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("paint %.6f\nwidth %d\nheight %d\n", std::chrono::duration<double>(now).count(), width(), height());
        std::fflush(stdout);
        g_paint_time = false;
      }
      QApplication::quit();
    });
  }
};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) g_paint_time = g_paint_time || std::strcmp(argv[i], "--paint-time") == 0;
  QApplication app(argc, argv);
  Window w;
  w.setWindowTitle("Minimal");
  // The whole screen first, as the program does: without a window manager
  // nothing else maximises the window.
  w.setGeometry(QApplication::primaryScreen()->geometry());
  w.showMaximized();
  return app.exec();
}

#include "tests/support/RedrawCheck.h"

#include <QImage>

#include <cctype>
#include <filesystem>

#include <unistd.h>

#include "engine/Render/Renderer.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/Canvas.h"

namespace Testing {

::testing::AssertionResult DrawnAsAWhole(const Engine::Renderer& renderer, Engine::Canvas& canvas, const std::string& step)
{
    Engine::Renderer whole;
    whole.Render(canvas);
    const QImage& shown = renderer.GetImpl().image;
    const QImage& expected = whole.GetImpl().image;
    if (shown.size() != expected.size())
        return ::testing::AssertionFailure() << step << ": the picture is " << shown.width() << " x " << shown.height()
                                             << ", the canvas " << expected.width() << " x " << expected.height();
    int differing = 0;
    QRect where;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (a[x] != b[x]) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    const std::string name = std::to_string(::getpid()) + "-" + step;
    std::string safe;
    for (char c : name)
        safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    shown.save(QString::fromStdString((folder / (safe + "-redrawn.png")).string()));
    expected.save(QString::fromStdString((folder / (safe + "-whole.png")).string()));
    return ::testing::AssertionFailure() << step << ": " << differing << " pixels differ from a whole drawing, within "
                                         << where.width() << " x " << where.height() << " at " << where.x() << ", "
                                         << where.y() << " (pictures in " << folder.string() << ")";
}

} // namespace Testing

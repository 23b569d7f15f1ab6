#pragma once
// Whether this machine has a graphics processor for OpenGL to draw with. Without one,
// OpenGL is a rasteriser running on the CPU (Mesa's llvmpipe): setting it up alone takes
// longer than a whole start-up should, and it draws with more CPU than Qt Quick's own
// software scene graph, which then draws the window instead.
#include <QProcessEnvironment>
#include <QString>

namespace GraphicsDevice {
// A GPU's device node under `devRoot`: a DRM card or render node, or NVIDIA's control
// device. Always true where device nodes do not tell.
[[nodiscard]] bool hasGpu(const QString &devRoot = QStringLiteral("/dev"));
// True when the window is best drawn by the software scene graph: no GPU, and no scene
// graph or graphics API chosen through Qt's own variables in `env`.
[[nodiscard]] bool prefersSoftwareSceneGraph(const QProcessEnvironment &env,
                                             const QString &devRoot = QStringLiteral("/dev"));
} // namespace GraphicsDevice

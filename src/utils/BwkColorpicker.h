#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Button.h"
#include "stage/ColorTransform.h"
#include "stage/Container.h"
#include "stage/Event.h"
#include "stage/Random.h"
#include "utils/Common.h"

namespace fw::utils {

// A grid of colour swatches built from named colour schemes. Every swatch calls the attached click
// handlers; a handler learns the colour from the pressed swatch's own colour transform (the event's
// current target). Rows and columns count from 1, so the first swatch sits one whole cell in from
// the container's origin.
class BwkColorpicker {
  public:
    // `random` draws the swatch that SetRandomColor presses; it must outlive the widget.
    // Every construction puts the default schemes back into the shared registry.
    BwkColorpicker(int columns, stage::RandomSource& random);
    BwkColorpicker(const BwkColorpicker&) = delete;
    BwkColorpicker& operator=(const BwkColorpicker&) = delete;

    // Registers (or replaces) a scheme in the registry shared by all widgets.
    static void AddColorScheme(const std::string& name, ColorList colors);

    // Takes the new sizes, margin and columns, then rebuilds.
    void SetSizesAndMargin(int width, int height, int margin, int columns);
    // Appends the scheme's colours, then rebuilds once; an unknown name adds nothing.
    void AddColorsFromScheme(std::string_view name);
    // Attaches the handler to every current swatch (never twice to one swatch) and remembers it,
    // so later rebuilds attach it too. Handlers attached earlier stay attached.
    void AddButtonEventhandlers(const stage::Listener& handler);
    // Detaches the handler from every current swatch; the remembered handler stays as it was.
    void RemoveEventhandlers(const stage::ListenerKey& handler);
    // Clicks a uniformly drawn swatch of the last rebuild; the handlers have run when this returns.
    // With no swatches it does nothing and draws no random number.
    void SetRandomColor();

    // Appends a colour (0xRRGGBB) without rebuilding.
    void AddColor(std::uint32_t color);
    // Makes every swatch anew from the colours held and lays them out.
    void UpdateButtons();
    // Forgets the colours and swatches without rebuilding: the swatches stay in the container,
    // still wired, until the next rebuild empties it.
    void ClearColors();
    void ClearAndSetColorScheme(std::string_view name);
    void AddStandardColors();
    void AddSkintones();
    void AddStandardColorsAndSkintones();

    // The container holding the swatches; the owner puts it on screen (or never does).
    std::shared_ptr<stage::Container> picker() const { return _picker_mc; }
    int numberOfCols() const { return _numberOfCols; }
    int margin() const { return _margin; }
    int buttonWidth() const { return _buttonWidth; }
    int buttonHeight() const { return _buttonHeight; }

  private:
    using SchemeRegistry = std::map<std::string, ColorList, std::less<>>;
    // One registry for the whole run; entries are never removed.
    static SchemeRegistry& _colorSchemes();
    static void CreateDefaultSchemes();

    void attachToSwatches(const stage::Listener& handler);
    void layOut();

    int _numberOfCols;
    int _margin = 0;
    int _buttonWidth = 55;
    int _buttonHeight = 55;
    std::optional<stage::Listener> _currentButtonEventhandler;
    std::shared_ptr<stage::Container> _picker_mc = std::make_shared<stage::Container>();
    std::vector<stage::ColorTransform> _colors;
    std::vector<std::shared_ptr<stage::Button>> _buttons;
    stage::RandomSource* random_;
};

}  // namespace fw::utils

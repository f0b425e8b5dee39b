/*
 * Keeps a list of colours and turns it into a grid of clickable swatches. Adding a colour changes
 * only the list; a rebuild makes the swatches anew, attaches the remembered handler and places
 * them in the container. The schemes come from a registry that all instances share. A random
 * choice is made by clicking a swatch in code, so the attached handlers do the work.
 */
#include "utils/BwkColorpicker.h"

#include <cmath>

#include "utils/ColorSchemes.h"

namespace fw::utils {

BwkColorpicker::BwkColorpicker(int columns, stage::RandomSource& random)
    : _numberOfCols(columns), random_(&random) {
    CreateDefaultSchemes();
}

BwkColorpicker::SchemeRegistry& BwkColorpicker::_colorSchemes() {
    // A function-local static, so a widget made during static initialisation still finds it.
    static SchemeRegistry registry;
    return registry;
}

void BwkColorpicker::CreateDefaultSchemes() {
    for (const NamedColorScheme& scheme : defaultColorSchemes()) {
        // A default name that was replaced through AddColorScheme gets its default colours back
        // here; schemes under other names are left alone.
        _colorSchemes().insert_or_assign(std::string(scheme.name),
                                         ColorList(scheme.colors.begin(), scheme.colors.end()));
    }
}

void BwkColorpicker::AddColorScheme(const std::string& name, ColorList colors) {
    _colorSchemes().insert_or_assign(name, std::move(colors));
}

void BwkColorpicker::SetSizesAndMargin(int width, int height, int margin, int columns) {
    _margin = margin;
    _buttonHeight = height;
    _buttonWidth = width;
    _numberOfCols = columns;
    // Swatches get their size when they are made, so new sizes need new swatches.
    UpdateButtons();
}

void BwkColorpicker::AddColorsFromScheme(std::string_view name) {
    const SchemeRegistry& schemes = _colorSchemes();
    // The map's transparent comparison lets a string_view be looked up without building a string.
    if (auto it = schemes.find(name); it != schemes.end()) {
        for (std::uint32_t color : it->second)
            AddColor(color);
    }
    UpdateButtons();
}

void BwkColorpicker::AddButtonEventhandlers(const stage::Listener& handler) {
    attachToSwatches(handler);
    // Only the latest handler is remembered, so after a rebuild the new swatches carry that one
    // and no earlier one.
    _currentButtonEventhandler = handler;
}

void BwkColorpicker::attachToSwatches(const stage::Listener& handler) {
    for (const auto& button : _buttons)
        Common::AddButtonClickEventhandler(*button, handler);
}

void BwkColorpicker::RemoveEventhandlers(const stage::ListenerKey& handler) {
    for (const auto& button : _buttons)
        Common::RemoveButtonClickEventhandler(*button, handler);
}

void BwkColorpicker::SetRandomColor() {
    const std::size_t n = _buttons.size();
    if (n == 0)
        return;
    // next() lies in [0, 1), so the index lies in [0, n).
    const auto index = static_cast<std::size_t>(std::floor(random_->next() * static_cast<double>(n)));
    // With 20 swatches, a draw of 0.37 gives floor(7.4) = 7, the eighth swatch.
    Common::dispatchClickEventFrom(*_buttons[index]);
}

void BwkColorpicker::AddColor(std::uint32_t color) {
    _colors.push_back(Common::GetColorTransform(color));
}

void BwkColorpicker::UpdateButtons() {
    _buttons.clear();
    _buttons.reserve(_colors.size());
    for (const stage::ColorTransform& color : _colors) {
        // The shape is plain white for every swatch; its colour comes from the transform set next.
        auto swatch = stage::Button::filledRect(_buttonWidth, _buttonHeight, 0xFFFFFF);
        swatch->setColorTransform(color);
        _buttons.push_back(std::move(swatch));
    }
    if (_currentButtonEventhandler)
        attachToSwatches(*_currentButtonEventhandler);
    layOut();
}

void BwkColorpicker::layOut() {
    // This also removes swatches that ClearColors left on display.
    while (_picker_mc->numChildren() > 0)
        _picker_mc->removeChildAt(_picker_mc->numChildren() - 1);

    int row = 1;
    int column = 1;
    for (const auto& swatch : _buttons) {
        // With margin 5 and swatches 55 wide, columns 1, 2 and 3 start at x = 60, 120 and 180.
        swatch->setPosition((_margin + swatch->width()) * column, (_margin + swatch->height()) * row);
        _picker_mc->addChild(swatch);
        // With three columns the fourth swatch opens row 2. A column count of 1 or less puts one
        // swatch in each row.
        if (++column > _numberOfCols) {
            ++row;
            column = 1;
        }
    }
}

void BwkColorpicker::ClearColors() {
    // Until the next rebuild, SetRandomColor finds no swatches and does nothing.
    _colors.clear();
    _buttons.clear();
}

void BwkColorpicker::ClearAndSetColorScheme(std::string_view name) {
    // Schemes are appended, so the old colours have to go first.
    ClearColors();
    AddColorsFromScheme(name);
}

void BwkColorpicker::AddStandardColors() {
    // The default schemes include none of this name, so it must have been registered through
    // AddColorScheme; otherwise the call only rebuilds.
    AddColorsFromScheme("Standard");
}

void BwkColorpicker::AddSkintones() {
    AddColorsFromScheme("Skintones");
}

void BwkColorpicker::AddStandardColorsAndSkintones() {
    // The second call appends to the first one's colours, so the skin tones follow the standard
    // ones; the grid is rebuilt twice.
    AddStandardColors();
    AddSkintones();
}

}  // namespace fw::utils

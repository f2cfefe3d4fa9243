/*
 * Parses the ad list text item by item and stops at the first error. The returned optional is the
 * error message, so no value means success. Results gather in a local list that is copied out only
 * after the last item passes, with banner values handled by parseBanner.
 */
#include "ads/simulated/simulated_ad_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ads {
namespace {

std::string quoted(std::string_view item) { return "\"" + std::string(item) + "\""; }

// The whole of `text` as a number, or nothing.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    // from_chars skips no white space and takes no leading plus, so " 50" and "+50" fail. It also
    // stops quietly at the first character that does not fit, so the check on `stop` is what
    // rejects "50px".
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<std::string> parseBanner(std::string_view item, std::string_view value, SimulatedAdList& list) {
    const std::string expected = "bad ad item " + quoted(item) +
                                 ": expected banner=HEIGHT@SECONDS, e.g. banner=50@2 (whole pixels, seconds >= 0)";
    const std::size_t at = value.find('@');
    if (at == std::string_view::npos) return expected;
    const std::optional<int> height = wholeNumber<int>(value.substr(0, at));
    const std::optional<double> seconds = wholeNumber<double>(value.substr(at + 1));
    // from_chars reads "inf" and "nan" as valid doubles, hence the finite check.
    if (!height || *height < 0 || !seconds || !std::isfinite(*seconds) || *seconds < 0) return expected;
    list.banner = SimulatedBanner{*height, *seconds};
    return std::nullopt;
}

}  // namespace

std::optional<std::string> parseSimulatedAdList(std::string_view text, SimulatedAdList& list) {
    SimulatedAdList parsed;
    bool banner = false;
    std::size_t start = 0;
    // `start` may equal the size so that a trailing comma is caught: after "icon," it is 5, the
    // item is empty and the text is rejected. Empty text skips the loop and gives a list with no
    // ads.
    while (!text.empty() && start <= text.size()) {
        // With no comma left, find returns npos and min cuts it to the text's end; `start` then
        // passes the size and the loop ends.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        start = comma + 1;

        const std::size_t equals = item.find('=');
        const std::string_view name = item.substr(0, equals);
        // Checked by name before the item's form, so "icon,icon=1" is reported as given twice, not
        // as unknown.
        const bool repeated = (name == "icon" && parsed.icon) || (name == "overlay" && parsed.overlay) ||
                              (name == "banner" && banner);
        if (repeated) return "ad item " + quoted(name) + " given twice";
        if (item == "icon") {
            parsed.icon = true;
        } else if (item == "overlay") {
            parsed.overlay = true;
        } else if (name == "banner" && equals != std::string_view::npos) {
            if (auto error = parseBanner(item, item.substr(equals + 1), parsed)) return error;
            banner = true;
        } else if (item.empty()) {
            return "empty ad item in " + quoted(text) + ": items are separated by single commas";
        } else {
            return "unknown ad item " + quoted(item) + ": expected icon, overlay or banner=HEIGHT@SECONDS";
        }
    }
    list = parsed;
    return std::nullopt;
}

}  // namespace ads

/*
 * Joins the families' drawings into one list on first use and indexes it by name for findDrawing.
 * Both tables are static locals, and the index holds pointers into the list, so the list must
 * never change once built; the returned pointers then last as long as it does.
 */
#include "tools/assetgen/draw/catalogue.h"

#include <stdexcept>
#include <unordered_map>

#include "tools/assetgen/drawings/families.h"

namespace morvane::assets {

const std::vector<Drawing>& catalogue() {
  // One line a family of drawings (drawings/families.h).
  static const std::vector<Drawing> drawings = [] {
    std::vector<Drawing> all;
    for (auto family : {toolDrawings, machineDrawings, dressingDrawings, bodyDrawings, wrapDrawings, xrayDrawings,
                        thingDrawings, peopleDrawings, menuDrawings})
      for (Drawing& drawing : family()) all.push_back(std::move(drawing));
    return all;
  }();
  return drawings;
}

const Drawing* findDrawing(const std::string& name) {
  static const std::unordered_map<std::string, const Drawing*> byName = [] {
    std::unordered_map<std::string, const Drawing*> map;
    // A name used twice throws at the first lookup, whichever name was asked for.
    for (const Drawing& drawing : catalogue())
      if (!map.emplace(drawing.name, &drawing).second) throw std::logic_error("drawing '" + drawing.name + "' twice");
    return map;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

}  // namespace morvane::assets

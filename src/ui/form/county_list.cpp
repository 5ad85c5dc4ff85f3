/*
 * Supplies the county names as one constant array that lives as long as the program, so callers
 * get a reference and copy nothing. The project form reads it while it is being built: the front
 * entry becomes the text of the County box, then the entries are added to its list in array order.
 * Nothing here sorts or checks the names, so the order written is the order shown.
 */
#include "ui/form/county_list.h"

namespace tessary::ui {

// Invented names, kept in alphabetical order; the first is the box's
// initial text.
const std::array<std::string_view, kCountyCount>& CountyNames() {
    // The size is fixed by kCountyCount, 158: 26 rows of six names and a last row of two. A name
    // added without raising the count does not compile; a count raised without a name leaves an
    // empty view at the end, which would become a blank item in the box. A name put before
    // Aldermere also changes the initial county.
    static constexpr std::array<std::string_view, kCountyCount> kNames = {
        "Aldermere",    "Alderview",   "Amberwell",  "Ashfield",     "Ashwood",       "Barkbank",
        "Barkbrook",    "Barkview",    "Birchstead", "Brambrook",    "Bramcrest",     "Bramlea",
        "Brookfield",   "Brookhaven",  "Brookmont",  "Brookridge",   "Brookrun",      "Caldbourne",
        "Caldridge",    "Cedarcrest",  "Cedarview",  "Clayford",     "Clayvale",      "Claywick",
        "Cobblegate",   "Cobbleland",  "Cobbleton",  "Copperhollow", "Coppermoor",    "Craneford",
        "Cranemere",    "Cranemont",   "Cranemoor",  "Dellmere",     "Elkcrest",      "Elkford",
        "Elkhurst",     "Elkmoor",     "Elkridge",   "Elmbank",      "Elmbourne",     "Fallowglen",
        "Fallowland",   "Fencrest",    "Fenland",    "Fenmere",      "Fenrun",        "Fernbrook",
        "Fernden",      "Fernmont",    "Fernmoor",   "Fernridge",    "Flintcrest",    "Flintden",
        "Flintmont",    "Foxlea",      "Foxrun",     "Glendale",     "Glenland",      "Goldcrest",
        "Goldgate",     "Goldrun",     "Goldton",    "Granitebrook", "Granitehollow", "Granitewell",
        "Granitewick",  "Hawkmere",    "Hazelmere",  "Hazelrun",     "Heronbank",     "Heronbourne",
        "Hollybourne",  "Hollymoor",   "Hollyrun",   "Ironbank",     "Ironfield",     "Ironstead",
        "Ivybrook",     "Ivyview",     "Ivywick",    "Juniperbrook", "Juniperhurst",  "Kettlefield",
        "Kettlehollow", "Larkfield",   "Larkmere",   "Larkmont",     "Marshdale",     "Marshmere",
        "Marshton",     "Meadowbank",  "Meadowdale", "Millmont",     "Mossford",      "Mossmont",
        "Oakbrook",     "Oakmoor",     "Oakshire",   "Orchardhaven", "Orchardlea",    "Otterdale",
        "Ottergate",    "Pinebrook",   "Pineshire",  "Quarrydale",   "Quarryfield",   "Quarryrun",
        "Quarryvale",   "Ravenbank",   "Ravendale",  "Ravenhollow",  "Ravenlea",      "Ravenrun",
        "Ravenwell",    "Reedlea",     "Reedview",   "Rookdale",     "Rookden",       "Rookmere",
        "Rushrun",      "Sagedale",    "Sageford",   "Sandstead",    "Silverbourne",  "Silverhurst",
        "Silverlea",    "Silvershire", "Silverwood", "Slatebourne",  "Slatehurst",    "Slatemoor",
        "Slatevale",    "Stonebrook",  "Stonedale",  "Stoneden",     "Stonehollow",   "Stonewick",
        "Swanbourne",   "Swanview",    "Tamarwood",  "Thornview",    "Timberglen",    "Umberbrook",
        "Umberhollow",  "Valehollow",  "Valewell",   "Walnutfield",  "Walnutstead",   "Willowmere",
        "Willowrun",    "Wrenland",    "Wrenlea",    "Wrenwick",     "Yarrowbrook",   "Yarrowhaven",
        "Yarrowhollow", "Yarrowridge",
    };
    // Static storage keeps this reference valid after the call.
    return kNames;
}

}  // namespace tessary::ui

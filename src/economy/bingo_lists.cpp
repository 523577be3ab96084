// Made by tools/make_bingo_lists.py from tools/bingo/words-*.txt; do not edit.
#include "economy/bingo_lists.h"

namespace {
const std::vector<std::string> bingo_en = {
    "GUITAR",    "ORANGE",     "CASTLE",     "GARDEN",     "BASKET",     "PENCIL",     "RABBIT",
    "WINTER",    "SUMMER",     "ISLAND",     "JACKET",     "BANANA",     "PLANET",     "TURTLE",
    "CARROT",    "BRIDGE",     "HOLIDAY",    "PICTURE",    "KITCHEN",    "BICYCLE",    "DOLPHIN",
    "PENGUIN",   "RAINBOW",    "BLANKET",    "CHICKEN",    "TEACHER",    "JOURNEY",    "LIBRARY",
    "MORNING",   "CABBAGE",    "VILLAGE",    "TRUMPET",    "GIRAFFE",    "MUSTARD",    "PUMPKIN",
    "ELEPHANT",  "MOUNTAIN",   "SANDWICH",   "KANGAROO",   "SUITCASE",   "UMBRELLA",   "HOSPITAL",
    "DINOSAUR",  "BIRTHDAY",   "SNOWBALL",   "SUNSHINE",   "CUCUMBER",   "MUSHROOM",   "SQUIRREL",
    "FOOTBALL",  "CAMPSITE",   "BACKPACK",   "SEASHELL",   "PAINTING",   "NOTEBOOK",   "MIDNIGHT",
    "HEDGEHOG",  "PEACEFUL",   "BUTTERFLY",  "PINEAPPLE",  "AEROPLANE",  "CHOCOLATE",  "CROCODILE",
    "SNOWFLAKE", "TELEPHONE",  "HAMBURGER",  "WATERFALL",  "ADVENTURE",  "ORCHESTRA",  "BEAUTIFUL",
    "BLUEBERRY", "STRAWBERRY", "LIGHTHOUSE", "MICROPHONE", "WATERMELON", "SKATEBOARD",
};
const std::vector<std::string> bingo_no = {
    "SOMMER",     "VINTER",     "SYKKEL",     "TROMME",     "FIOLIN",     "DELFIN",
    "GIRAFF",     "GULROT",     "MIDDAG",     "SUKKER",     "ISKREM",     "HOTELL",
    "STRAND",     "TORDEN",     "MUSIKK",     "MELODI",     "BUTIKK",     "TEATER",
    "MUSEUM",     "VAKKER",     "DEILIG",     "BLOMST",     "PINGVIN",    "LEOPARD",
    "HAMSTER",    "KYLLING",    "KOFFERT",    "BILLETT",    "LANDSBY",    "JULETRE",
    "REGNBUE",    "KONSERT",    "TROMPET",    "KJELLER",    "GARASJE",    "BADEKAR",
    "BADEROM",    "SOVEROM",    "SYKEHUS",    "KOSELIG",    "NYDELIG",    "STJERNE",
    "TULIPAN",    "FOTBALL",    "PARAPLY",    "BURSDAG",    "ELEFANT",    "KENGURU",
    "TRAKTOR",    "PAPRIKA",    "POPKORN",    "LASAGNE",    "APPELSIN",   "FLYPLASS",
    "RYGGSEKK",   "SOLSKINN",   "ORKESTER",   "MIKROFON",   "GITARIST",   "HYGGELIG",
    "REGNSKOG",   "SOLSIKKE",   "LOMMEBOK",   "FLODHEST",   "HVALROSS",   "PINNSVIN",
    "KATTUNGE",   "DINOSAUR",   "BROKKOLI",   "BRANNBIL",   "SKILPADDE",  "SJOKOLADE",
    "PANNEKAKE",  "LEKEPLASS",  "KLASSEROM",  "BIBLIOTEK",  "BARNEHAGE",  "SPENNENDE",
    "FOSSEFALL",  "KLARINETT",  "BADEDRAKT",  "REGNJAKKE",  "JULENISSE",  "HAMBURGER",
    "SPAGHETTI",  "MARMELADE",  "POLITIBIL",  "AMBULANSE",  "SOMMERFUGL", "TOGSTASJON",
    "SOLBRILLER", "BUSSTASJON", "FANTASTISK", "SOLNEDGANG", "SOLOPPGANG", "KROKODILLE",
    "BLEKKSPRUT", "KANELBOLLE", "TOMATSUPPE", "FLYBILLETT", "HELIKOPTER", "BADESTRAND",
    "GRESSHOPPE",
};
}  // namespace

const std::vector<std::string>& get_bingo_array_EN() { return bingo_en; }
const std::vector<std::string>& get_bingo_array_NO() { return bingo_no; }

// What the random player does besides using each verb and command alone. The lines are usage texts: "a | b" is a
// choice, [a] may be left out, and <KIND:TEXT> is a value of that kind whose name holds TEXT. <same> is what was last
// given and <there> the last position.
#pragma once

#include <string_view>

namespace loam {

// Feeds the random player with small stories, each a run of lines split by \n in which later lines
// lean on what earlier ones did. An item is given before `wield <same>` takes it in hand, and a
// node is placed or filled before `<there>` is clicked, so the order inside a scene matters. The
// chest scene clears ~1,~,~1, places against the node below it, and then opens and fills the
// inventory at ~1,~,~1. Literals that follow one another without a comma join into one scene, so
// the comma alone ends a scene. Parentheses mark how far a choice reaches.
inline constexpr std::string_view RANDOM_SCENES[] = {
    // Building and digging.
    "/giveme <ITEM> 9\nwield <same>\n(click | use) <POS> <FACE>\nclick <there>\nuse [<there> | <#N>]\n[drop 2]",
    "/giveme <NODE> 9\nwield <same>\nface <YAW> <PITCH>\nplace <POS> <FACE>\nplace <POS>\nplace <there>\npunch <there>",
    "/giveme (<ITEM:pick> | <ITEM:axe> | <ITEM:shovel> | <ITEM:shears>)\nwield <same>\ndig <POS>\ndig <POS>\ndig <POS>",
    "fill <POS> (default:sand | default:gravel | <NODE:snow>)\npunch <there>\ndig <there>\nwait 0.5",
    "/giveme <ITEM:doors:> 2\nwield <same>\nplace <POS>\nclick <there>\nclick <POS>\ndig <there>",
    "/giveme <ITEM:hoe>\nwield <same>\nfill <POS> default:dirt\nuse <there>\n"
    "/giveme (farming:seed_wheat | <ITEM:sapling> | <ITEM:flowers:>)\nwield <same>\nplace <there>\n"
    "/giveme (default:bone | dye:white)\nwield <same>\n(use | click) <POS>",
    "/giveme <ITEM:bucket>\nwield <same>\n(use | click) <POS>\n[fill <POS> <NODE:sponge>]\nuse <POS>\nwait 0.5",
    "/giveme fire:flint_and_steel\nwield <same>\nfill <POS> <NODE:wood>\nuse <there>\nfill <POS> <NODE:flame>\nwait 1",
    // Inventories and forms.
    "/giveme default:chest 2\nwield <same>\nfill ~1,~,~1 ~2,~1,~1 air\nplace ~1,~-1,~1\n[place ~2,~-1,~1]\n"
    "click ~1,~,~1\nput <SLOT> ~1,~,~1/main:1\nput <SLOT> <SLOT> [<COUNT>]\n[dig ~1,~,~1]",
    "fill <POS> default:furnace\n/clearinv\n/giveme (<ITEM:_raw> | default:sand) 5\n"
    "/giveme (default:coal_lump | bucket:bucket_lava)\nput main:1 <there>/src:1\nput main:2 <there>/fuel:1\n"
    "click <there>\nput <SLOT> <SLOT>",
    "fill <POS> (default:workbench | <NODE:bonusbox> | default:bookshelf)\nclick <there>\nput <SLOT> <SLOT>\n"
    "submit <FORM> <FIELD>=<VALUE>",
    "/giveme default:tree 4\ncraft default:tree\ncraft <PATTERN>\nput <SLOT> craft:1\nput craftpreview:1 <SLOT>",
    "/clearinv\n/giveme <ITEM:gorvane:>\nsubmit <FORM>\nput main:1 <SLOT>\nput main:1 <SLOT>\nput main:1 <SLOT>",
    "submit <FORM> <FIELD>=<VALUE> [<FIELD>=<VALUE>]\nput <SLOT> <SLOT> [<COUNT>]\nsubmit - <FIELD>=<VALUE>",
    // Creatures.
    "/spawnentity <EntityName:mobs_> <POS>\n/giveme <ITEM:sword>\nwield <same>\npunch <#N:mobs_>\nwait 0.3\n"
    "punch <#N:mobs_>\npunch <#N>",
    "/giveme <ITEM:mobs_animal:> 2\nwield <same>\nplace <POS>\nplace <POS>\n"
    "/giveme (farming:wheat | farming:seed_wheat | <ITEM:_raw> | default:apple | default:bone) 20\nwield <same>\n"
    "click <#N:mobs_>\nclick <#N:mobs_>\nclick <#N:mobs_>\nclick <#N:mobs_>\nclick <#N:mobs_>",
    "/giveme (<ITEM:mobs:> | mobs:nametag | mobs:lasso | <ITEM:dye:> | bucket:bucket_empty)\nwield <same>\n"
    "(click | use) <#N:mobs_>\nsubmit <FORM> name=<VALUE>",
    // What moves.
    "fill ~1,~-1,~1 ~3,~-1,~3 default:water_source\n/giveme boats:boat\nwield <same>\nplace ~2,~-1,~2\n"
    "click <#N:boat>\nhold up <KEY>\nwait 0.5\n[(punch | click) <#N:boat>]",
    "fill ~-3,~-1,~2 ~3,~-1,~2 default:stone\nfill ~-3,~,~2 ~3,~,~2 rails:rail\n[fill ~3,~,~-1 ~3,~,~1 rails:rail]\n"
    "/giveme railcart:cart\nwield <same>\nplace (~1,~,~2 | ~-2,~,~2)\nwait 0.5\nhold [sneak]\nclick <#N:cart>\n"
    "put <SLOT> <SLOT>\npunch <#N:cart>\nwait 0.5\n[hold sneak]\npunch <#N:cart>",
    "fill ~2,~,~ <NODE:_off> (0 | 1 | 2 | 3)\nfill ~2,~1,~ (<NODE> | <NODE:piston>)\nfill ~3,~,~ <NODE>\n"
    "fill ~2,~,~1 <NODE>\nfill ~1,~,~ sparvels:switch_off\n(click | punch) ~1,~,~\nwait 0.2\n"
    "(click ~1,~,~ | dig ~2,~,~ | dig ~2,~1,~)",
    "/giveme (<ITEM:normal_off> | <ITEM:sticky_off>)\nwield <same>\nface <YAW> <PITCH>\nplace ~-2,~-1,~\n"
    "fill ~-2,~-1,~ sparvels:switch_off\nclick ~-2,~-1,~\nwait 0.2\nclick ~-2,~-1,~",
    // Living and dying.
    "fill ~-1,~-1,~-2 ~1,~-1,~ default:stone\nfill ~-1,~,~-2 ~1,~,~ air\n/giveme beds:bed_bottom\nwield <same>\n"
    "place ~,~-1,~-1\n/time (23:00 | 12:00)\nclick ~,~,~-1\n(submit <FORM> <FIELD>=<VALUE> | dig ~,~,~ | wait 2)",
    "/giveme (<ITEM:apple> | <ITEM:meat> | mobs:egg) 3\nwield <same>\nuse\nuse\npunch <NAME>",
    "/set -n <setting> (<value> | <hostile>)\nwait 0.1",
    "move <POS>\nwait <SECONDS>\nrespawn",
    "move <X,Z>\n/clearinv\nhold\nas <NAME>\nrespawn\nmove <X,Z>",
};

}  // namespace loam

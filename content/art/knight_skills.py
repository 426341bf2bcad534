"""The knight skill atlas: each skill's picture under the name of its book, as the skill rows look it up."""
from bake import write_yaml
from knightskills import SKILLS, icon_of

icons = {f"i{skill.book}": icon_of(skill) for skill in SKILLS}
# The marks of the library: a skill still to be unlocked, and one whose conditions are all met.
icons["kskill_locked"] = {"glyph": "padlock", "backing": "none", "palette": "stone", "size": 40}
icons["kskill_points"] = {"glyph": "floating-crystal", "backing": "none", "palette": "gem", "size": 40}
icons["kskill_met"] = {"glyph": "check-mark", "backing": "none", "palette": "green", "size": 32}
icons["kskill_unmet"] = {"glyph": "cancel", "backing": "none", "palette": "red", "size": 32}
icons["kskill_slot_locked"] = {"glyph": "padlock", "backing": "grey", "palette": "stone"}
icons["kskill_slot_empty"] = {"glyph": "open-book", "backing": "brown", "palette": "cream"}
write_yaml("art/knight_skills.icons.yaml", {"folder": "VistaAtalas/GeneralSkill", "defaults": {"size": 96},
                                            "icons": icons})

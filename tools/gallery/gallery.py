#!/usr/bin/env python3
"""Draws every screen of the game through the driver, into a folder with an index page and contact sheets.

    tools/gallery/gallery.py OUT [--size 720x1280] [--only popups,panels,...] [--strips] [--driver PATH]
                             [--readme docs/pictures]

What to draw comes from the game itself (the driver's `catalog`), so a new popup, panel, room, theme or
skin shows up without a change here. `--strips` adds rows of frames, one every 1/30 s, of the moving parts.
"""

import argparse
import html
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DRIVER = os.path.join(ROOT, "build", "release", "bin", "tavik-driver")
FRAME = 1.0 / 30.0
# The size of a frame in a strip, and of a picture on a contact sheet.
STRIP_FRAME = "216x384"
SHEET_PICTURE = "270x480"
# ImageMagick's own default font comes with packages that packages.txt does not install: the sheets name the
# game's font, which its section [play] brings.
SHEET_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
# Windows that a caller fills, each reached from a window that the driver opens by name: the picture's name,
# the opening command and the end of the path of the control to tap.
FLOWS = [("PopupReward_daily", "popup PopupDailyBonus", "/Days/Day1/Current")]
# The README's pictures, each from the gallery's picture of that name, and the size they are kept at.
README_PICTURES = {"title.png": "scene_boot.png", "home.png": "room_1_living_finished.png",
                   "level.png": "popup_PopupGameStart.png", "play.png": "scene_play.png",
                   "garden.png": "room_4_garden_finished.png"}
README_SIZE = "270x480"
README_COLOURS = 200
# How many of the last commands a driver that ended early names.
RECENT_COMMANDS = 6
TIP_STAGES = [1, 17, 34]
SKIN_TIP_STAGE = 5
PLAIN_STAGE = 2
MAX_TIP_STEPS = 8
# The kinds of animal on the farm.
FARM_KINDS = 7
# A level's deal and its goal banner are over by then.
SETTLE = 7
# A popup's or a panel's entrance, its stars and badges included, is over by then.
OPENED = 2
# A panel is drawn sooner: some, such as a bonus's, go by themselves within two seconds.
PANEL_OPENED = 1.2
CANVAS = (720, 1280)
CLOSING_TEXTS = ("Claim", "Collect", "OK", "Continue", "Play On")
# The bottom banner's height and the rectangle banner's size, at the bottom middle, in canvas units.
BANNER_HEIGHT = 80
BOX = (300, 250)


class Driver:
    """One run of the game on simulated time, with a player folder of its own."""

    program = DRIVER

    def __init__(self, size, log=os.devnull):
        self.data = tempfile.mkdtemp(prefix="gallery-")
        self.recent = []
        env = dict(os.environ, SPDLOG_LEVEL="warn")
        with open(log, "a") as errors:
            self.process = subprocess.Popen([Driver.program, "--data", self.data, "--size", size],
                                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors, text=True,
                                            env=env)

    def __call__(self, command):
        self.recent = (self.recent + [command])[-RECENT_COMMANDS:]
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            code = self.process.wait()
            ending = f"signal {-code}" if code < 0 else f"code {code}"
            raise RuntimeError(f"the driver ended ({ending}) after: {'; '.join(self.recent)}")
        answer = json.loads(line)
        if not answer.get("ok"):
            print(f"  {command}: {answer.get('error')}", file=sys.stderr)
        return answer

    def close(self):
        self("quit")
        self.process.wait()
        shutil.rmtree(self.data, ignore_errors=True)


class Gallery:
    def __init__(self, out, size):
        self.out = out
        self.size = size
        self.sections = {}
        self.ad_faults = []
        os.makedirs(out, exist_ok=True)
        # What the drivers say on standard error, a sanitizer's findings too.
        self.log = os.path.join(out, "driver.log")
        open(self.log, "w").close()

    def shot(self, driver, section, name):
        file = f"{section}_{name}.png"
        driver(f"shot {os.path.join(self.out, file)}")
        self.sections.setdefault(section, []).append(file)

    def fresh(self):
        driver = Driver(self.size, self.log)
        driver("wait 5")
        return driver

    # The sections.

    def scenes(self):
        driver = Driver(self.size, self.log)
        driver("wait 0.6")
        self.shot(driver, "scene", "boot")
        driver("wait 4.4")
        self.shot(driver, "scene", "home")
        driver("map")
        driver("wait 2")
        self.shot(driver, "scene", "map")
        farm = [t for t in driver("targets").get("targets", []) if t["path"].endswith("/Farm")]
        if farm:
            driver(f"tap {farm[0]['at'][0]} {farm[0]['at'][1]}")
        else:
            # The map's button opens the farm only once the player has one; the picture is wanted before.
            driver("group Feed")
        driver("wait 3")
        self.shot(driver, "scene", "farm")
        # The farm full, one animal of each kind: it puts its animals out when the card scene loads.
        driver(f"pref FarmCapacity {FARM_KINDS}")
        for kind in range(FARM_KINDS):
            driver(f"pref Animal{kind}Count 1")
        driver("home")
        driver("wait 1")
        driver("map")
        driver("wait 3")
        driver("group Feed")
        driver("wait 4")
        self.shot(driver, "scene", "farm_full")
        driver(f"level {PLAIN_STAGE}")
        driver(f"wait {SETTLE}")
        self.shot(driver, "scene", "play")
        driver.close()

    def popups(self, catalog):
        driver = self.fresh()
        for name in catalog["popups"]:
            driver("home")
            driver("wait 0.5")
            if driver(f"popup {name}").get("ok"):
                driver(f"wait {OPENED}")
                self.shot(driver, "popup", name)
                self.under_ads(driver, f"popup {name}")
        driver.close()

    @staticmethod
    def tap_on(driver, path_end):
        """Taps the first target whose path ends so; false when there is none."""
        for target in driver("targets").get("targets", []):
            if target["path"].endswith(path_end) and target["at"]:
                driver(f"tap {target['at'][0]} {target['at'][1]}")
                return True
        print(f"  no tap reaches {path_end}", file=sys.stderr)
        return False

    def flows(self, catalog):
        """The windows that their caller fills, such as the rewards of a claim, reached by the player's taps:
        opened bare by name, they would show an empty frame."""
        driver = self.fresh()
        for name, opening, path_end in FLOWS:
            driver("home")
            driver("wait 0.5")
            driver(opening)
            driver(f"wait {OPENED}")
            if self.tap_on(driver, path_end):
                driver(f"wait {OPENED}")
                self.shot(driver, "flow", name)
                self.under_ads(driver, f"flow {name}")
        driver.close()

    def under_ads(self, driver, what, box=True):
        """Notes each control that a tap reaches under the bottom banner, or under the rectangle banner that
        a popup may ask for."""
        width, height = (int(n) for n in self.size.split("x"))
        unit = width / CANVAS[0]
        top = (height - CANVAS[1] * unit) / 2
        for target in driver("targets").get("targets", []):
            if "Ad" in target["path"].rsplit("/", 1)[-1] or not target["at"]:
                continue
            x = (target["at"][0]) / unit
            y = (target["at"][1] - top) / unit
            under_banner = y >= CANVAS[1] - BANNER_HEIGHT
            under_box = box and abs(x - CANVAS[0] / 2) <= BOX[0] / 2 and y >= CANVAS[1] - BOX[1]
            if under_banner or under_box:
                self.ad_faults.append(f"{what}: {target['path']} '{target['text']}' at {target['at']}")

    def popups_in_play(self, catalog):
        driver = self.fresh()
        for name in catalog["popups"]:
            driver(f"level {PLAIN_STAGE}")
            driver(f"wait {SETTLE}")
            if driver(f"popup {name}").get("ok"):
                driver(f"wait {OPENED}")
                self.under_ads(driver, f"popup {name} in play")
        driver.close()

    def panels(self, catalog):
        driver = self.fresh()
        for name in catalog["panels"]:
            driver(f"level {PLAIN_STAGE}")
            driver(f"wait {SETTLE}")
            if driver(f"panel {name}").get("ok"):
                driver(f"wait {PANEL_OPENED}")
                self.shot(driver, "panel", name)
                self.under_ads(driver, f"panel {name}", box=False)
        driver.close()

    def tips(self):
        for stage in TIP_STAGES:
            driver = self.fresh()
            # A full-screen ad between two levels would hide the tip that the next one shows.
            driver("ads empty")
            driver(f"level {stage}")
            driver("wait 3")
            for step in range(MAX_TIP_STEPS):
                self.shot(driver, "tip", f"{stage}_{step + 1}")
                card = self.lit_card(driver)
                if card is None:
                    break
                driver(f"tap {card[0]} {card[1]}")
                driver("wait 1.5")
            driver.close()
        driver = self.fresh()
        driver("ads empty")
        driver(f"level {SKIN_TIP_STAGE}")
        driver("wait 3")
        self.shot(driver, "tip", "skin")
        stage = self.first_stage_with("blue", driver)
        if stage:
            driver(f"level {stage}")
            driver("wait 3")
            self.shot(driver, "tip", f"blue_{stage}")
        driver.close()

    def lit_card(self, driver):
        """Where the running tip asks for a tap: the card that the hand takes, or else the hand pile."""
        board = driver("board")
        if not board.get("ok") or not board["table"]:
            return None
        card = self.playable(board)
        return card["at"] if card else board["at"]["hand"]

    @staticmethod
    def first_stage_with(goal, driver, last=80):
        for stage in range(2, last):
            driver(f"level {stage}")
            driver("wait 2.5")
            if driver("board").get("goal", {}).get(goal):
                return stage
        return None

    def rooms(self, catalog):
        driver = self.fresh()
        unlocked = []
        for room in catalog["rooms"]:
            with open(os.path.join(ROOT, "assets", "rooms", room["bundle"] + ".json")) as file:
                items = json.load(file)["room"]["items"]
            for stage, count in (("bare", 0), ("half", len(items) // 2), ("finished", len(items))):
                bought = [{"id": item["id"], "variantIndex": (i % item["variantCount"]),
                           "variantUnlockedBits": (1 << item["variantCount"]) - 1}
                          for i, item in enumerate(items[:count])]
                rooms = unlocked + [{"roomId": room["id"], "enterTimeCount": 3, "boughtItemData": bought}]
                driver("player " + json.dumps({"homeDesignData": {"currentRoomId": room["id"],
                                                                   "unlockedRoomData": rooms}}))
                driver("home")
                driver("wait 2.5")
                self.shot(driver, "room", f"{room['id']}_{room['bundle']}_{stage}")
            unlocked.append(rooms[-1])
        driver.close()

    def themes(self, catalog):
        driver = self.fresh()
        owned = [{"themeId": i} for i in range(catalog["themes"])]
        for theme in range(catalog["themes"]):
            driver("player " + json.dumps({"collectionData": {"currentThemeSelected": theme,
                                                               "themeCollectionData": owned}}))
            driver(f"level {PLAIN_STAGE}")
            driver(f"wait {SETTLE}")
            self.shot(driver, "theme", str(theme))
        for skin in range(catalog["skins"]):
            driver(f"pref CardSkin {skin}")
            driver(f"level {PLAIN_STAGE}")
            driver(f"wait {SETTLE}")
            self.shot(driver, "skin", str(skin))
        driver.close()

    # Frame strips.

    def strip(self, driver, name, seconds):
        frames = []
        folder = os.path.join(self.out, "frames", name)
        os.makedirs(folder, exist_ok=True)
        for i in range(round(seconds / FRAME)):
            file = os.path.join(folder, f"{i:03}.png")
            driver(f"shot {file}")
            frames.append(file)
            driver(f"wait {FRAME}")
        row = f"strip_{name}.png"
        columns = 10
        # Each frame is read at its size in the row: a row of full 1080x2400 frames exhausts the tool's cache.
        subprocess.run(["montage", *[f"{frame}[{STRIP_FRAME}]" for frame in frames], "-tile", f"{columns}x",
                        "-font", SHEET_FONT, "-geometry", f"{STRIP_FRAME}+2+2", "-background", "#333",
                        os.path.join(self.out, row)],
                       check=True)
        self.sections.setdefault("strip", []).append(row)

    @staticmethod
    def playable(board):
        """A table card that the top of the waste takes, if there is one."""
        if board.get("waste") is None:
            return None
        top = board["waste"] % 13
        for card in board["table"]:
            if card["covered"] or card["faceDown"] or not card["at"]:
                continue
            if card["kind"] not in ("Normal", "Key", "Gold", "Blue") and card["kind"] != "Lock":
                continue
            if (card["value"] % 13 - top) % 13 in (1, 12):
                return card
        return None

    @staticmethod
    def clear(driver):
        """Closes what a level opened over the board (a new tool, an offer) with its own button, or else
        with the back key."""
        for _ in range(4):
            state = driver("state")
            if not state.get("popups") and not state.get("panels"):
                return
            buttons = [t for t in driver("targets").get("targets", [])
                       if t["text"] in CLOSING_TEXTS or t["path"].endswith("/Close")]
            if buttons:
                driver(f"tap {buttons[0]['at'][0]} {buttons[0]['at'][1]}")
            else:
                driver("back")
            driver("wait 1")

    def strips(self):
        driver = self.fresh()
        driver(f"level {PLAIN_STAGE}")
        self.strip(driver, "deal", 2.0)
        driver(f"wait {SETTLE}")
        board = driver("board")
        card = self.playable(board)
        if card:
            driver(f"tap {card['at'][0]} {card['at'][1]}")
            self.strip(driver, "pick", 1.0)
        board = driver("board")
        if board["at"]["hand"]:
            driver(f"tap {board['at']['hand'][0]} {board['at']['hand'][1]}")
            self.strip(driver, "turn", 1.0)
        driver.close()
        self.key_strip()
        self.win_strips()

    def key_strip(self):
        driver = self.fresh()
        for stage in range(2, 120):
            driver(f"level {stage}")
            driver("wait 2.5")
            board = driver("board")
            if not any(c["kind"] == "Key" for c in board.get("table", [])):
                continue
            driver(f"wait {SETTLE}")
            self.clear(driver)
            for _ in range(30):
                board = driver("board")
                keys = [c for c in board["table"] if c["kind"] == "Key"]
                if not keys:
                    break
                card = self.playable(board)
                if card and card["kind"] == "Key":
                    driver(f"tap {card['at'][0]} {card['at'][1]}")
                    self.strip(driver, f"key_{stage}", 2.0)
                    driver.close()
                    return
                if card:
                    driver(f"tap {card['at'][0]} {card['at'][1]}")
                elif board["at"]["hand"]:
                    driver(f"tap {board['at']['hand'][0]} {board['at']['hand'][1]}")
                else:
                    break
                driver("wait 0.8")
        driver.close()

    def win_strips(self):
        driver = self.fresh()
        # No full-screen ad between the win and the reward's flight.
        driver("ads empty")
        driver(f"level {PLAIN_STAGE}")
        driver(f"wait {SETTLE}")
        self.clear(driver)
        for _ in range(200):
            board = driver("board")
            if not board.get("ok") or board["gameOver"] or not board["table"]:
                break
            card = self.playable(board)
            point = card["at"] if card else board["at"]["hand"]
            if not point:
                break
            if len(board["table"]) == 1 and card:
                driver(f"tap {point[0]} {point[1]}")
                self.strip(driver, "win", 4.0)
                break
            driver(f"tap {point[0]} {point[1]}")
            driver("wait 0.7")
        driver("wait 3")
        self.shot(driver, "strip", "win_after")
        claim = [t for t in driver("targets").get("targets", []) if "Claim" in t["path"] or "Continue" in t["path"]
                 or "Next" in t["path"]]
        if claim:
            driver(f"tap {claim[0]['at'][0]} {claim[0]['at'][1]}")
            self.strip(driver, "reward", 3.0)
        driver.close()

    def readme(self, folder):
        """Writes the README's pictures from this gallery's, small and with few colours."""
        os.makedirs(folder, exist_ok=True)
        for name, source in README_PICTURES.items():
            picture = os.path.join(self.out, source)
            if not os.path.exists(picture):
                print(f"  the README's {name} needs {source}, which this gallery did not draw", file=sys.stderr)
                continue
            subprocess.run(["convert", picture, "-resize", README_SIZE, "-colors", str(README_COLOURS), "-strip",
                            os.path.join(folder, name)], check=True)

    # The index.

    def index(self):
        sheet_files = []
        for section, files in self.sections.items():
            if section == "strip":
                continue
            sheet = f"sheet_{section}.png"
            pictures = [f"{os.path.join(self.out, f)}[{SHEET_PICTURE}]" for f in files]
            # The label is a setting of the pictures read after it, each named under itself.
            subprocess.run(["montage", "-font", SHEET_FONT, "-pointsize", "14", "-label", "%t", *pictures, "-tile", "6x",
                            "-geometry", f"{SHEET_PICTURE}+4+4", "-title", section, os.path.join(self.out, sheet)],
                           check=True)
            sheet_files.append(sheet)
        parts = [f"<!doctype html><meta charset=utf-8><title>Gallery {self.size}</title>",
                 "<style>body{font-family:sans-serif;background:#2b2420;color:#f4e8d8}"
                 "figure{display:inline-block;margin:6px}img{height:480px}img.strip{height:auto;width:100%}"
                 "</style>", f"<h1>Gallery at {self.size}</h1>"]
        for section, files in self.sections.items():
            parts.append(f"<h2>{html.escape(section)}</h2>")
            for file in files:
                cls = " class=strip" if file.startswith("strip_") and section == "strip" else ""
                parts.append(f"<figure><a href='{file}'><img{cls} src='{file}'></a>"
                             f"<figcaption>{html.escape(file[:-4])}</figcaption></figure>")
        if self.ad_faults:
            parts.append("<h2>Controls under an ad</h2><ul>")
            parts += [f"<li>{html.escape(fault)}</li>" for fault in self.ad_faults]
            parts.append("</ul>")
        with open(os.path.join(self.out, "under_ads.txt"), "w") as report:
            report.write("".join(fault + "\n" for fault in self.ad_faults))
        with open(os.path.join(self.out, "index.html"), "w") as page:
            page.write("\n".join(parts))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--size", default="720x1280")
    parser.add_argument("--only", default="scenes,popups,popups_in_play,flows,panels,tips,rooms,themes")
    parser.add_argument("--strips", action="store_true")
    parser.add_argument("--driver", default=DRIVER, help="the driver to run, such as the sanitizer build's")
    parser.add_argument("--readme", metavar="FOLDER", help="also write the README's pictures there (docs/pictures)")
    args = parser.parse_args()
    Driver.program = args.driver

    gallery = Gallery(args.out, args.size)
    probe = Driver(args.size, gallery.log)
    probe("wait 5")
    catalog = probe("catalog")
    probe(f"level {PLAIN_STAGE}")
    probe("wait 2")
    catalog["panels"] = probe("catalog")["panels"]
    probe.close()

    only = args.only.split(",")
    for section in ("scenes", "popups", "popups_in_play", "flows", "panels", "tips", "rooms", "themes"):
        if section in only:
            print(section, file=sys.stderr)
            method = getattr(gallery, section)
            try:
                method() if section in ("scenes", "tips") else method(catalog)
            except RuntimeError as error:
                print(f"  {section}: {error}", file=sys.stderr)
                gallery.ad_faults.append(f"{section} stopped: {error}")
    if args.strips or "strips" in only:
        print("strips", file=sys.stderr)
        gallery.strips()
    gallery.index()
    if args.readme:
        gallery.readme(args.readme)
    for fault in gallery.ad_faults:
        print("under an ad:", fault, file=sys.stderr)
    print(os.path.join(args.out, "index.html"))


if __name__ == "__main__":
    main()

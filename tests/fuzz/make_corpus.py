#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora under tests/fuzz/corpus/ from the game's content and its own saves.

Usage: tests/fuzz/make_corpus.py DATA_DIR
DATA_DIR is a data folder the game wrote, for example after
  build/release/station --headless --seconds 120 --data-dir DATA_DIR --seed 7
It must hold saved.data.kelbo and cloud/save_data/current.sav. The save cipher's shipped settings are used
(openssl does the key derivation and AES, so nothing beyond python3 and openssl is needed).
"""
import base64
import json
import pathlib
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CORPUS = ROOT / "tests" / "fuzz" / "corpus"
RESOURCES = ROOT / "data" / "Resources"
PASSWORD, SALT, IV = "Wupe", "pQ3v~Rx8Lm2@Tn6w", "Kd9#bE4jW1zh^Yc7"


def key_hex():
    out = subprocess.run(["openssl", "kdf", "-keylen", "16", "-kdfopt", "digest:SHA1", "-kdfopt", "pass:" + PASSWORD,
                          "-kdfopt", "salt:" + SALT, "-kdfopt", "iter:1000", "PBKDF2"],
                         check=True, capture_output=True, text=True).stdout
    return out.strip().replace(":", "")


KEY = key_hex()


def aes(data, decrypt):
    args = ["openssl", "enc", "-aes-128-cbc", "-nopad", "-K", KEY, "-iv", IV.encode().hex()]
    if decrypt:
        args.append("-d")
    return subprocess.run(args, input=data, check=True, capture_output=True).stdout


def encipher(text):
    data = text.encode()
    data += b"\0" * (-len(data) % 16)
    return base64.b64encode(aes(data, False)).decode()


def decipher(text):
    return aes(base64.b64decode(text), True).rstrip(b"\0").decode()


def write(target, name, text):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_text(text)


def keys(value, found):
    if isinstance(value, dict):
        for k, v in value.items():
            found.add(k)
            keys(v, found)
    elif isinstance(value, list):
        for v in value:
            keys(v, found)
    return found


def write_dict(target, words):
    # libFuzzer's dictionary: field names as quoted JSON strings, and the numbers that sit at type limits.
    lines = ['kw_%d="\\"%s\\""' % (i, w) for i, w in enumerate(sorted(words))]
    limits = ["2147483647", "2147483648", "-2147483649", "9223372036854775807", "9223372036854775808", "1e308",
              "-1e308", "1e30", "0.0", "-1", "null", "true", "[]", "{}"]
    lines += ['lim_%d="%s"' % (i, w) for i, w in enumerate(limits)]
    (CORPUS.parent / (target + ".dict")).write_text("\n".join(lines) + "\n")


def deep(levels):
    return "[" * levels + "]" * levels


def main():
    data_dir = pathlib.Path(sys.argv[1])
    save = (data_dir / "saved.data.kelbo").read_text()
    cloud = (data_dir / "cloud" / "save_data" / "current.sav").read_text()
    record = json.loads(decipher(save))
    if CORPUS.exists():
        shutil.rmtree(CORPUS)

    old = json.loads(json.dumps(record))
    old["SystemInfo"]["BundleVersionCode"] = 90
    no_world = {k: v for k, v in record.items() if k != "World"}
    huge = json.loads(json.dumps(record))
    huge["SystemInfo"]["TotalPlayTime"] = 9223372036854775807
    huge_text = json.dumps(huge, separators=(",", ":")).replace('"Gems":0', '"Gems":1e30', 1)
    limit = json.loads(json.dumps(record))
    limit["SystemInfo"]["TotalPlayTime"] = 9223372036854775807
    limit["World"]["WorldTime"]["Value"] = -9223372036854775808
    wrong = json.loads(json.dumps(record))
    wrong["World"]["Currency"] = [1, 2, 3]
    plain = {
        "game.json": json.dumps(record, separators=(",", ":")),
        "empty-object.json": "{}",
        "old-version.json": json.dumps(old, separators=(",", ":")),
        "broken-no-world.json": json.dumps(no_world, separators=(",", ":")),
        "broken-huge-numbers.json": huge_text,
        "time-limits.json": json.dumps(limit, separators=(",", ":")),
        "broken-wrong-types.json": json.dumps(wrong, separators=(",", ":")),
        "broken-deep.json": '{"World":' + deep(300) + "}",
    }

    # The save file as it lies on disk, and broken files.
    write("save_decoder", "game.kelbo", save)
    for name, text in plain.items():
        write("save_decoder", name.replace(".json", ".kelbo"), encipher(text))
    write("save_decoder", "broken-truncated.kelbo", save[:1001])
    write("save_decoder", "broken-not-base64.kelbo", "this is not a save file\n")
    write("save_decoder", "broken-padding.kelbo", save[:-4] + "A===")

    # The record as JSON.
    for name, text in plain.items():
        write("state_record", name, text)

    # The cloud stand-in's file: header line, then the payload.
    header, payload = cloud.split("\n", 1)
    write("cloud_copy", "game.sav", cloud)
    write("cloud_copy", "payload.json", payload)
    other = json.loads(payload)
    other["SystemInfo"]["Guid"] = "another-game"
    other["SystemInfo"]["TotalPlayTime"] = 99999999
    write("cloud_copy", "other-game-longer.json", json.dumps(other, separators=(",", ":")))
    write("cloud_copy", "broken-size.sav", header.replace('"size":', '"size":1') + "\n" + payload)
    write("cloud_copy", "broken-header.sav", "{not json\n" + payload)
    numbers = json.loads(header)
    numbers["playedTime"] = 1e308
    write("cloud_copy", "broken-header-numbers.sav", json.dumps(numbers) + "\n" + payload)
    write("cloud_copy", "broken-deep-header.sav", deep(300) + "\n" + payload)
    write("cloud_copy", "broken-deep-payload.json", deep(300))
    write("cloud_copy", "broken-no-newline.sav", header)

    # Content: one asset per loader, then broken ones; the first line names the asset.
    assets = [
        "Game/Rooms/201_TicketsHall.json", "Game/Rooms/101_CoffeeCorner.json", "Game/Visitors/1_Commuter.json",
        "Game/DeptPoints/1_PlatformA.json", "Game/Configs/VendingMachineConfig.json",
        "Game/Configs/RubishBinConfig.json", "Game/Configs/ImprovedMetricConfig.json",
        "Game/Achievements/201_TicketsHall.json", "Game/DailyMissions/DailyMissionGroupConfig.json",
        "Purchasing/Managers/1_StationMaster.json", "Purchasing/Gems/SingleOfferSetConfig.json",
        "Purchasing/Chests/SingleOfferSetConfig.json", "Purchasing/Chests/FreeChestConfig.json",
    ]
    assets.append(sorted(p.relative_to(RESOURCES).as_posix() for p in (RESOURCES / "Data/Missions/1").glob("*.json"))[0])
    for asset in assets:
        name = asset.replace("/", "_")
        write("content_loaders", name, asset + "\n" + (RESOURCES / asset).read_text())
    room = json.loads((RESOURCES / "Game/Rooms/101_CoffeeCorner.json").read_text())
    cycle = dict(room, RequiredRoomId=102)  # 102 requires 101
    write("content_loaders", "broken-room-cycle.json",
          "Game/Rooms/101_CoffeeCorner.json\n" + json.dumps(cycle, indent=2))
    too_large = json.loads(json.dumps(room))
    too_large["Improvement"]["UpgradeLevelData"]["MaximumLevel"] = 3000000000
    write("content_loaders", "broken-too-large.json",
          "Game/Rooms/101_CoffeeCorner.json\n" + json.dumps(too_large, indent=2))
    write("content_loaders", "broken-wrong-type.json",
          "Game/Rooms/101_CoffeeCorner.json\n" + json.dumps(dict(room, ServicePlaces="none"), indent=2))
    write("content_loaders", "broken-duplicate-id.json",
          "Game/Rooms/999_Copy.json\n" + (RESOURCES / "Game/Rooms/201_TicketsHall.json").read_text())
    write("content_loaders", "broken-deep.json", "Game/Visitors/1_Commuter.json\n" + deep(300))

    record_words = keys(record, set())
    for target in ("save_decoder", "state_record", "cloud_copy"):
        write_dict(target, record_words)
    content_words = set()
    for path in RESOURCES.rglob("*.json"):
        if "Localization" not in path.parts:
            keys(json.loads(path.read_text()), content_words)
    write_dict("content_loaders", content_words)


if __name__ == "__main__":
    main()

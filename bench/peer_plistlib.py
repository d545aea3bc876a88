#!/usr/bin/python3
"""The settings store's full read and merge-write, done with Python's plistlib
and the openssl command line, as a peer to compare the C++ store with.

    peer_plistlib.py read|write SETTINGS_FILE PASSPHRASE ITERATIONS

Prints the mean seconds per operation.
"""
import hashlib
import os
import plistlib
import subprocess
import sys
import time


def crypt(data, key_hex, decrypt):
    command = ["openssl", "enc", "-aes-256-cbc", "-K", key_hex, "-iv", "0" * 32]
    command.append("-d" if decrypt else "-e")
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def unarchive(data):
    archive = plistlib.loads(data)
    objects = archive["$objects"]

    def decode(uid):
        obj = objects[uid.data]
        if isinstance(obj, str) and obj == "$null":
            return None
        if isinstance(obj, dict) and "$class" in obj:
            if "NS.keys" in obj:
                return {decode(k): decode(v) for k, v in zip(obj["NS.keys"], obj["NS.objects"])}
            if "NS.objects" in obj:
                return [decode(v) for v in obj["NS.objects"]]
            if "NS.string" in obj:
                return obj["NS.string"]
            raise ValueError("unknown class")
        return obj

    return decode(archive["$top"]["root"])


def archive(root):
    objects = ["$null"]
    classes = {}

    def class_uid(name, chain):
        if name not in classes:
            objects.append({"$classname": name, "$classes": chain})
            classes[name] = plistlib.UID(len(objects) - 1)
        return classes[name]

    def encode(value):
        if value is None:
            return plistlib.UID(0)
        index = len(objects)
        objects.append(None)  # reserved before the children
        if isinstance(value, dict):
            keys = [encode(k) for k in value]
            values = [encode(v) for v in value.values()]
            objects[index] = {"NS.keys": keys, "NS.objects": values,
                              "$class": class_uid("NSMutableDictionary",
                                                  ["NSMutableDictionary", "NSDictionary",
                                                   "NSObject"])}
        elif isinstance(value, list):
            items = [encode(v) for v in value]
            objects[index] = {"NS.objects": items,
                              "$class": class_uid("NSMutableArray",
                                                  ["NSMutableArray", "NSArray", "NSObject"])}
        else:
            objects[index] = value
        return plistlib.UID(index)

    top = encode(root)
    return plistlib.dumps({"$archiver": "NSKeyedArchiver", "$version": 100000,
                           "$top": {"root": top}, "$objects": objects},
                          fmt=plistlib.FMT_BINARY)


def full_read(path, key_hex):
    with open(path, "rb") as f:
        return unarchive(crypt(f.read(), key_hex, True))


def merge_write(path, key_hex, entries):
    settings = full_read(path, key_hex)
    settings.update(entries)
    sealed = crypt(archive(settings), key_hex, False)
    temporary = path + ".peer-tmp"
    with open(temporary, "wb") as f:
        f.write(sealed)
        f.flush()
        os.fsync(f.fileno())
    os.rename(temporary, path)


def main():
    mode, path, passphrase, iterations = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    key_hex = hashlib.sha256(passphrase.encode()).hexdigest()
    start = time.perf_counter()
    for i in range(iterations):
        if mode == "read":
            full_read(path, key_hex)
        else:
            merge_write(path, key_hex, {"DontShowPasswordDelayBool": i % 2 == 0})
    print((time.perf_counter() - start) / iterations)


if __name__ == "__main__":
    main()

#!/usr/bin/env node
// Checks that asset trees are equivalent before they are timed: the same
// relative file names, and in each file the same pixel sizes and bits per
// channel (PNG; every member of an ICO; every icon of an ICNS) or, for JSON,
// the same content.
//
//   node compare-outputs.mjs [--reference-only REGEX] REFERENCE_DIR OTHER_DIR...
//
// Prints one line per tree and exits 1 (listing every difference) when any
// tree differs from the reference. Files of the reference whose relative
// path matches --reference-only are the reference's own work, which the
// others do not do: they are left out of the comparison, and counted (a
// tree of the same tool may have them too).

import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';

function listFiles(root, dir = '') {
    const out = [];
    for (const entry of readdirSync(path.join(root, dir), { withFileTypes: true })) {
        const rel = dir ? `${dir}/${entry.name}` : entry.name;
        if (entry.isDirectory())
            out.push(...listFiles(root, rel));
        else
            out.push(rel);
    }
    return out.sort();
}

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function pngSize(bytes, where) {
    if (bytes.length < 24 || !bytes.subarray(0, 8).equals(PNG_SIGNATURE) || bytes.toString('latin1', 12, 16) !== 'IHDR')
        throw new Error(`${where}: not a PNG`);
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}/${bytes[24]}-bit`;
}

function icoSizes(bytes, where) {
    if (bytes.length < 6 || bytes.readUInt16LE(0) !== 0 || bytes.readUInt16LE(2) !== 1)
        throw new Error(`${where}: not an ICO`);
    const sizes = [];
    for (let i = 0; i < bytes.readUInt16LE(4); ++i) {
        const e = 6 + 16 * i;
        const offset = bytes.readUInt32LE(e + 12);
        const member = bytes.subarray(offset, offset + bytes.readUInt32LE(e + 8));
        if (member.subarray(0, 8).equals(PNG_SIGNATURE)) {
            sizes.push(pngSize(member, `${where}[${i}]`));
        } else {
            if (member.length < 40 || member.readUInt32LE(0) !== 40)
                throw new Error(`${where}[${i}]: member is neither PNG nor DIB`);
            sizes.push(`${member.readInt32LE(4)}x${member.readInt32LE(8) / 2}`);
        }
    }
    return sizes.sort((a, b) => parseInt(a) - parseInt(b)).join(' ');
}

function icnsIcons(bytes, where) {
    if (bytes.toString('latin1', 0, 4) !== 'icns' || bytes.readUInt32BE(4) !== bytes.length)
        throw new Error(`${where}: not an ICNS file (or its length field is wrong)`);
    const icons = [];
    for (let at = 8; at + 8 <= bytes.length;) {
        const type = bytes.toString('latin1', at, at + 4);
        const length = bytes.readUInt32BE(at + 4);
        if (length < 8 || at + length > bytes.length)
            throw new Error(`${where}: broken block ${type}`);
        const body = bytes.subarray(at + 8, at + length);
        if (body.subarray(0, 8).equals(PNG_SIGNATURE))
            icons.push(`${type}:${pngSize(body, `${where}:${type}`)}`);
        at += length;
    }
    return icons.sort().join(' ');
}

// Objects with their keys sorted, so that key order does not count.
function canonical(value) {
    if (Array.isArray(value))
        return value.map(canonical);
    if (value && typeof value === 'object')
        return Object.fromEntries(Object.keys(value).sort().map((k) => [k, canonical(value[k])]));
    return value;
}

function describe(root, rel) {
    const bytes = readFileSync(path.join(root, rel));
    const where = path.join(root, rel);
    switch (path.extname(rel).toLowerCase()) {
    case '.png': return pngSize(bytes, where);
    case '.ico': return icoSizes(bytes, where);
    case '.icns': return icnsIcons(bytes, where);
    case '.json': return JSON.stringify(canonical(JSON.parse(bytes.toString('utf8'))));
    default: return `${bytes.length} bytes`;
    }
}

function tree(root) {
    const files = new Map();
    for (const rel of listFiles(root))
        files.set(rel, describe(root, rel));
    return files;
}

const args = process.argv.slice(2);
let referenceOnly = null;
if (args[0] === '--reference-only') {
    referenceOnly = new RegExp(args[1]);
    args.splice(0, 2);
}
const [reference, ...others] = args;
if (!reference || others.length === 0) {
    console.error('usage: compare-outputs.mjs [--reference-only REGEX] REFERENCE_DIR OTHER_DIR...');
    process.exit(2);
}

let failed = false;
const expected = tree(reference);
let ownFiles = 0;
if (referenceOnly) {
    for (const rel of [...expected.keys()]) {
        if (referenceOnly.test(rel)) {
            expected.delete(rel);
            ++ownFiles;
        }
    }
}
console.log(`compare-outputs: ${reference}: ${expected.size} files (reference)` +
            (ownFiles ? `, ${ownFiles} more of its own left out` : ''));
for (const other of others) {
    const actual = tree(other);
    const problems = [];
    for (const [rel, want] of expected) {
        if (!actual.has(rel))
            problems.push(`missing ${rel}`);
        else if (actual.get(rel) !== want)
            problems.push(`${rel}: ${actual.get(rel)}, reference has ${want}`);
    }
    for (const rel of actual.keys()) {
        // The reference's own files, made again by the same tool in another mode.
        if (!expected.has(rel) && !(referenceOnly && referenceOnly.test(rel)))
            problems.push(`extra ${rel}`);
    }
    if (problems.length) {
        failed = true;
        console.error(`compare-outputs: ${other} DIFFERS from ${reference}:`);
        for (const problem of problems)
            console.error(`  ${problem}`);
    } else {
        console.log(`compare-outputs: ${other}: ${actual.size} files, same names and sizes`);
    }
}
process.exit(failed ? 1 : 0);

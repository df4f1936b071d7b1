#!/usr/bin/env node
// The sharp peer of the asset benchmark: writes the same files at the same
// pixel sizes as `kelvane icons all` and `kelvane launch all`, with sharp's
// plain image API and nothing else.
//
//   node sharp-assets.mjs icons SOURCE TARGET [--serial]
//   node sharp-assets.mjs launch TARGET --icon-image P [--background-color C] [--serial]
//
// By default every file is its own job and all jobs run at once on sharp's
// thread pool, at sharp's default concurrency. --serial runs the jobs one
// after the other with sharp.concurrency(1) (for the one-core comparison).
// Every PNG is written at sharp's default compression.

import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import sharp from 'sharp';

// ---------------------------------------------------------------- tables

const androidDensities = [
    { name: 'mdpi', icon: 48, splash: [320, 480] },
    { name: 'hdpi', icon: 72, splash: [480, 800] },
    { name: 'xhdpi', icon: 96, splash: [720, 1280] },
    { name: 'xxhdpi', icon: 144, splash: [960, 1600] },
    { name: 'xxxhdpi', icon: 192, splash: [1280, 1920] },
];

// [idiom, points, scale]; slots of the same pixel count share one file.
const iosIconSlots = [
    ['iphone', 20, 2], ['iphone', 20, 3], ['iphone', 29, 1], ['iphone', 29, 2], ['iphone', 29, 3],
    ['iphone', 40, 2], ['iphone', 40, 3], ['iphone', 60, 2], ['iphone', 60, 3],
    ['ipad', 20, 1], ['ipad', 20, 2], ['ipad', 29, 1], ['ipad', 29, 2], ['ipad', 40, 1], ['ipad', 40, 2],
    ['ipad', 76, 1], ['ipad', 76, 2], ['ipad', 83.5, 2],
    ['ios-marketing', 1024, 1],
];

// [width, height, stretch]: the wide logo is stretched, the others stay square.
const winrtLogos = [[71, 71, false], [150, 150, false], [310, 150, true], [310, 310, false], [44, 44, false], [50, 50, false]];
const winrtScales = [100, 125, 150, 200, 400];
const winrtTargetSizes = [16, 24, 32, 48, 256];
const icoSizes = [16, 32, 64, 96];
const icnsSize = 512;

// [idiom, width, height, scale, subtype, minimum-system-version]
const iosLaunchRows = [
    ['iphone', 320, 480, 1, '', ''], ['iphone', 640, 960, 2, '', ''], ['iphone', 640, 1136, 2, 'retina4', ''],
    ['ipad', 768, 1024, 1, '', ''], ['ipad', 1536, 2048, 2, '', ''], ['ipad', 2048, 1536, 2, '', ''],
    ['ipad', 1024, 768, 1, '', ''], ['iphone', 1242, 2208, 3, '736h', '8.0'], ['iphone', 750, 1334, 2, '667h', '8.0'],
    ['iphone', 2208, 1242, 3, '736h', '8.0'], ['iphone', 640, 1136, 2, 'retina4', '7.0'], ['iphone', 640, 960, 2, '', '7.0'],
    ['iphone', 1125, 2436, 3, '2436h', '11.0'], ['iphone', 2436, 1125, 3, '2436h', '11.0'],
    ['iphone', 1242, 2688, 3, '2688h', '12.0'], ['iphone', 2688, 1242, 3, '2688h', '12.0'],
    ['iphone', 828, 1792, 2, '1792h', '12.0'], ['iphone', 1792, 828, 2, '1792h', '12.0'],
    ['ipad', 768, 1024, 1, '', '7.0'], ['ipad', 1536, 2048, 2, '', '7.0'], ['ipad', 1024, 768, 1, '', '7.0'],
    ['ipad', 2048, 1536, 2, '', '7.0'],
];
const launchScreenSide = 512;
const winrtSplash = [620, 300];
const installerSize = [164, 314];
const installerFiles = ['background.png', 'watermark.png'];

// ---------------------------------------------------------------- helpers

const scaled = (size, scale) => Math.round((size * scale) / 100);

async function ensureDir(dir) {
    await mkdir(dir, { recursive: true });
}

// Runs the jobs (functions returning promises) all at once, or one by one.
async function runJobs(jobs, serial) {
    if (serial) {
        for (const job of jobs)
            await job();
    } else {
        await Promise.all(jobs.map((job) => job()));
    }
}

function contentsJson(images) {
    return JSON.stringify({ images, info: { author: 'xcode', version: 1 } }, null, 4) + '\n';
}

// One ICO member as an uncompressed 32-bit DIB with its AND mask, from
// straight RGBA pixels.
function icoMember(rgba, size) {
    const maskStride = Math.ceil(size / 32) * 4;
    const header = Buffer.alloc(40);
    header.writeUInt32LE(40, 0);
    header.writeInt32LE(size, 4);
    header.writeInt32LE(size * 2, 8);
    header.writeUInt16LE(1, 12);
    header.writeUInt16LE(32, 14);
    header.writeUInt32LE(0, 16);
    header.writeUInt32LE(size * size * 4 + maskStride * size, 20);
    const pixels = Buffer.alloc(size * size * 4);
    const mask = Buffer.alloc(maskStride * size);
    for (let y = 0; y < size; ++y) {
        const from = (size - 1 - y) * size * 4; // DIB rows go bottom up
        for (let x = 0; x < size; ++x) {
            const s = from + x * 4;
            const d = (y * size + x) * 4;
            pixels[d] = rgba[s + 2];
            pixels[d + 1] = rgba[s + 1];
            pixels[d + 2] = rgba[s];
            pixels[d + 3] = rgba[s + 3];
            if (rgba[s + 3] === 0)
                mask[y * maskStride + (x >> 3)] |= 0x80 >> (x & 7);
        }
    }
    return Buffer.concat([header, pixels, mask]);
}

function icoFile(members) {
    const dir = Buffer.alloc(6 + 16 * members.length);
    dir.writeUInt16LE(0, 0);
    dir.writeUInt16LE(1, 2);
    dir.writeUInt16LE(members.length, 4);
    let offset = dir.length;
    members.forEach(({ size, data }, i) => {
        const e = 6 + 16 * i;
        dir.writeUInt8(size >= 256 ? 0 : size, e);
        dir.writeUInt8(size >= 256 ? 0 : size, e + 1);
        dir.writeUInt16LE(1, e + 4);
        dir.writeUInt16LE(32, e + 6);
        dir.writeUInt32LE(data.length, e + 8);
        dir.writeUInt32LE(offset, e + 12);
        offset += data.length;
    });
    return Buffer.concat([dir, ...members.map((m) => m.data)]);
}

// An ICNS file holding one PNG icon, with its table of contents.
function icnsFile(png, type) {
    const block = png.length + 8;
    const head = Buffer.alloc(32);
    head.write('icns', 0, 'latin1');
    head.writeUInt32BE(8 + 16 + block, 4);
    head.write('TOC ', 8, 'latin1');
    head.writeUInt32BE(16, 12);
    head.write(type, 16, 'latin1');
    head.writeUInt32BE(block, 20);
    head.write(type, 24, 'latin1');
    head.writeUInt32BE(block, 28);
    return Buffer.concat([head, png]);
}

// The source decoded once into raw RGBA; every job starts from it.
async function decode(file) {
    const { data, info } = await sharp(file).ensureAlpha().raw().toBuffer({ resolveWithObject: true });
    return { data, raw: { width: info.width, height: info.height, channels: info.channels } };
}

const fromSource = (source) => sharp(source.data, { raw: source.raw });

// ---------------------------------------------------------------- icons

async function icons(sourceFile, target, serial) {
    const source = await decode(sourceFile);
    const jobs = [];
    const png = (width, height, file, stretch = false) => async () => {
        await fromSource(source).resize(width, height, { fit: stretch ? 'fill' : 'inside' }).png().toFile(file);
    };

    const android = path.join(target, 'android');
    for (const d of androidDensities) {
        await ensureDir(path.join(android, `mipmap-${d.name}`));
        jobs.push(png(d.icon, d.icon, path.join(android, `mipmap-${d.name}`, 'ic_launcher.png')));
    }

    const iosSet = path.join(target, 'ios', 'AppIcon.appiconset');
    await ensureDir(iosSet);
    const images = [];
    const iosFiles = new Set();
    for (const [idiom, points, scale] of iosIconSlots) {
        const pixels = Math.floor(points * scale);
        const filename = `AppIcon-${pixels}.png`;
        images.push({ filename, idiom, scale: `${scale}x`, size: `${points}x${points}` });
        if (iosFiles.has(filename))
            continue;
        iosFiles.add(filename);
        const file = path.join(iosSet, filename);
        if (idiom === 'ios-marketing') {
            // The store wants no alpha channel on the marketing icon.
            jobs.push(async () => {
                await fromSource(source).resize(pixels, pixels, { fit: 'inside' }).flatten({ background: '#000000' })
                    .png().toFile(file);
            });
        } else {
            jobs.push(png(pixels, pixels, file));
        }
    }
    jobs.push(() => writeFile(path.join(iosSet, 'Contents.json'), contentsJson(images)));

    const winrt = path.join(target, 'winrt');
    await ensureDir(winrt);
    for (const [width, height, stretch] of winrtLogos) {
        for (const scale of winrtScales) {
            const suffix = scale === 100 ? '' : `.scale-${scale}`;
            jobs.push(png(scaled(width, scale), scaled(height, scale),
                          path.join(winrt, `Logo_${width}x${height}${suffix}.png`), stretch));
        }
    }
    for (const size of winrtTargetSizes)
        jobs.push(png(size, size, path.join(winrt, `Logo_44x44.targetsize-${size}.png`)));

    await ensureDir(path.join(target, 'windows'));
    jobs.push(async () => {
        const members = [];
        for (const size of icoSizes) {
            const rgba = await fromSource(source).resize(size, size, { fit: 'inside' }).raw().toBuffer();
            members.push({ size, data: icoMember(rgba, size) });
        }
        await writeFile(path.join(target, 'windows', 'app.ico'), icoFile(members));
    });

    await ensureDir(path.join(target, 'macos'));
    jobs.push(async () => {
        const pngData = await fromSource(source).resize(icnsSize, icnsSize, { fit: 'fill' }).png().toBuffer();
        await writeFile(path.join(target, 'macos', 'app.icns'), icnsFile(pngData, 'ic09'));
    });

    await runJobs(jobs, serial);
}

// ---------------------------------------------------------------- launch

async function launch(target, iconFile, color, serial) {
    const icon = await decode(iconFile);
    // The icon layer at each side, resized once and shared by every picture
    // that needs that side.
    const layers = new Map();
    const layer = (side) => {
        if (!layers.has(side)) {
            layers.set(side, fromSource(icon).resize(side, side, { fit: 'inside' }).raw()
                .toBuffer({ resolveWithObject: true }));
        }
        return layers.get(side);
    };
    // Colour fill, the icon centred at a third of the shorter side.
    const picture = async (width, height) => {
        const { data, info } = await layer(Math.floor(Math.min(width, height) / 3));
        return sharp({ create: { width, height, channels: 4, background: color } })
            .composite([{
                input: data,
                raw: { width: info.width, height: info.height, channels: info.channels },
                left: Math.floor((width - info.width) / 2),
                top: Math.floor((height - info.height) / 2),
            }])
            .png();
    };
    const write = (width, height, file) => async () => {
        await (await picture(width, height)).toFile(file);
    };

    const jobs = [];
    const android = path.join(target, 'android');
    for (const d of androidDensities) {
        const dir = path.join(android, `mipmap-${d.name}`);
        await ensureDir(dir);
        const [w, h] = d.splash;
        jobs.push(write(w, h, path.join(dir, 'splash.png')));
        jobs.push(write(h, w, path.join(dir, 'splash_land.png')));
    }

    // The launch screen lays its picture out itself: the icon, only shrunk.
    const screen = path.join(target, 'ios', 'LaunchImages');
    await ensureDir(screen);
    jobs.push(async () => {
        await fromSource(icon).resize(launchScreenSide, launchScreenSide, { fit: 'inside' }).png()
            .toFile(path.join(screen, 'AppIconOverlay.png'));
    });

    const legacy = path.join(target, 'ios', 'LaunchImage.launchimage');
    await ensureDir(legacy);
    const images = [];
    const legacyFiles = new Set();
    for (const [idiom, width, height, scale, subtype, minimum] of iosLaunchRows) {
        const filename = `LaunchImage-${width}x${height}.png`;
        const entry = { extent: 'full-screen', filename, idiom, orientation: width > height ? 'landscape' : 'portrait',
                        scale: `${scale}x` };
        if (minimum)
            entry['minimum-system-version'] = minimum;
        if (subtype)
            entry.subtype = subtype;
        images.push(entry);
        if (legacyFiles.has(filename))
            continue;
        legacyFiles.add(filename);
        jobs.push(write(width, height, path.join(legacy, filename)));
    }
    jobs.push(() => writeFile(path.join(legacy, 'Contents.json'), contentsJson(images)));

    const winrt = path.join(target, 'winrt');
    await ensureDir(winrt);
    for (const scale of winrtScales) {
        const suffix = scale === 100 ? '' : `.scale-${scale}`;
        jobs.push(write(scaled(winrtSplash[0], scale), scaled(winrtSplash[1], scale),
                        path.join(winrt, `SplashScreen${winrtSplash[0]}x${winrtSplash[1]}${suffix}.png`)));
    }

    // Both installer pictures are the same picture: encoded once.
    const installer = path.join(target, 'installer');
    await ensureDir(installer);
    jobs.push(async () => {
        const bytes = await (await picture(...installerSize)).toBuffer();
        await Promise.all(installerFiles.map((name) => writeFile(path.join(installer, name), bytes)));
    });

    await runJobs(jobs, serial);
}

// ---------------------------------------------------------------- main

function usage(message) {
    console.error(`sharp-assets: ${message}`);
    console.error('usage: sharp-assets.mjs icons SOURCE TARGET [--serial]');
    console.error('       sharp-assets.mjs launch TARGET --icon-image P [--background-color C] [--serial]');
    process.exit(2);
}

async function main(argv) {
    const positional = [];
    const options = { serial: false, color: 'white', icon: '' };
    for (let i = 0; i < argv.length; ++i) {
        const arg = argv[i];
        if (arg === '--serial') options.serial = true;
        else if (arg === '--icon-image') options.icon = argv[++i];
        else if (arg === '--background-color') options.color = argv[++i];
        else if (arg.startsWith('--')) usage(`unknown option ${arg}`);
        else positional.push(arg);
    }
    if (options.serial)
        sharp.concurrency(1);

    const [command, ...rest] = positional;
    if (command === 'icons' && rest.length === 2)
        await icons(rest[0], rest[1], options.serial);
    else if (command === 'launch' && rest.length === 1 && options.icon)
        await launch(rest[0], options.icon, options.color, options.serial);
    else
        usage('wrong arguments');
}

main(process.argv.slice(2)).catch((error) => {
    console.error(`sharp-assets: ${error.stack || error}`);
    process.exit(1);
});

// How much a screenshot shows: a flat frame (a blank canvas, one clear colour) has one colour
// and no spread of brightness; a drawn screen has many of both.

/** {width, height, colours, topColourShare, lumaSpread} of a PNG, decoded by the page. */
export function pictureStats(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = canvas.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const { data } = g.getImageData(0, 0, bitmap.width, bitmap.height);
    const counts = new Map();
    let sum = 0;
    let sumSquares = 0;
    const pixels = data.length / 4;
    for (let i = 0; i < data.length; i += 4) {
      const rgb = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      counts.set(rgb, (counts.get(rgb) ?? 0) + 1);
      const luma = 0.2126 * data[i] + 0.7152 * data[i + 1] + 0.0722 * data[i + 2];
      sum += luma;
      sumSquares += luma * luma;
    }
    const mean = sum / pixels;
    return {
      width: bitmap.width,
      height: bitmap.height,
      colours: counts.size,
      topColourShare: Math.max(...counts.values()) / pixels,
      lumaSpread: Math.sqrt(Math.max(0, sumSquares / pixels - mean * mean)),
    };
  }, png.toString('base64'));
}

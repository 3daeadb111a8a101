package com.qelvo.psychological.scalesJNI;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;

/** Scores one sheet: Score LIBRARY_FOLDER DELIVERABLE ANSWERS_FILE TEMPLATE_FILE. */
public final class Score {
  public static void main(String[] args) {
    if (args.length != 4) {
      System.err.println("usage: Score LIBRARY_FOLDER DELIVERABLE ANSWERS_FILE TEMPLATE_FILE");
      System.exit(2);
    }
    Deliverable deliverable;
    try {
      deliverable = Deliverable.valueOf(args[1]);
    } catch (IllegalArgumentException e) {
      System.err.println("unknown deliverable: " + args[1]);
      System.exit(2);
      return;
    }
    String answers = read(args[2]);
    String template = read(args[3]);
    XScale.load(Path.of(args[0]), deliverable);
    String reply = deliverable.call(new XScale(), answers, template);
    PrintStream out = new PrintStream(new FileOutputStream(FileDescriptor.out), true, StandardCharsets.UTF_8);
    out.println(reply);
  }

  private static String read(String file) {
    try {
      return Files.readString(Path.of(file), StandardCharsets.UTF_8);
    } catch (IOException | InvalidPathException e) {
      System.err.println("cannot read " + file + (e instanceof NoSuchFileException ? ": no such file" : ": " + e));
      System.exit(2);
      return null;
    }
  }
}
